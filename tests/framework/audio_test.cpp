/*
 * Plays effects and voices through an `AudioManager` and compares the sound names that reach the
 * harness.
 */
#include "framework/audio/audio_manager.h"
#include "framework/framework_fixture.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Audio = FrameworkTest;

TEST_F(Audio, ALoopCanBeStoppedWhileSoundIsOff) {
    AudioManager audio;
    audio.playEffect("dice", true);
    // "dice" is played under the name "rattle"; a name that is not listed plays nothing.
    audio.playEffect("unlisted");
    EXPECT_THAT(harness.soundsLooping(), ElementsAre("rattle"));

    audio.setSoundEnable(false);
    audio.playEffect("buttonEffect");
    audio.stopEffect("dice");
    EXPECT_THAT(harness.soundsLooping(), IsEmpty());
    EXPECT_THAT(harness.soundsPlayed(), ElementsAre("rattle"));
}

TEST_F(Audio, TheVoiceFollowsTheSpeakersSexAndAnEmptySeatIsSilent) {
    AudioManager audio;
    // Answers with the seat number as the sex, so one table covers both: 1 gives the man's voice,
    // 0 and 2 the woman's, and -1 nobody.
    audio.setSpeakerLookup([](int seat) { return seat < 0 ? std::nullopt : std::optional(seat); });
    for (const int seatAndSex : {-1, 0, 1, 2}) audio.playVoice("chi", seatAndSex);
    EXPECT_THAT(harness.soundsPlayed(), ElementsAre("woman_chi", "man_chi", "woman_chi"));
}

}  // namespace
}  // namespace Quillmere
