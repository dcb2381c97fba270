#include "framework/bridge/single_user.h"

#include "engine/clock.h"
#include "engine/user_defaults.h"
#include "framework/audio/audio_manager.h"
#include "framework/bridge/profile_keys.h"

namespace Quillmere {
namespace {

constexpr int kStartingScores = 100'000;

}  // namespace

void createSingleUser(const std::string& roleName, int sex) {
    engine::UserDefaults& store = engine::userDefaults();
    store.setString(profileKey::kRoleName, roleName);
    store.setInt(profileKey::kSex, sex);
    store.setInt(profileKey::kScores, kStartingScores);
    for (const char* counter : {profileKey::kExp, profileKey::kMaxHuFans, profileKey::kPlayTimes, profileKey::kWinCount,
                                profileKey::kLoseCount, profileKey::kTitles}) {
        store.setInt(counter, 0);
    }
    store.setString(profileKey::kLastTime, std::to_string(engine::Clock::wallSeconds()));
    // Last, because it makes the profile valid, and the engine's thread may save the store at any moment.
    store.setInt(profileKey::kVersion, profileKey::kCurrentVersion);
}

void setSoundState(int state) {
    engine::userDefaults().setInt(profileKey::kSoundSwitch, state);
    restoreSoundState();
}

void restoreSoundState() {
    const int state = engine::userDefaults().getInt(profileKey::kSoundSwitch, kSoundOn);
    AudioManager::sharedAudioManager()->setSoundEnable(state == kSoundOn);
}

}  // namespace Quillmere
