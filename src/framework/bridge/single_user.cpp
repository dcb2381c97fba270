#include "framework/bridge/single_user.h"

#include "engine/clock.h"
#include "engine/user_defaults.h"
#include "framework/audio/audio_manager.h"

namespace Quillmere {
namespace {

constexpr int kProfileVersion = 0;
constexpr int kStartingScores = 100'000;
constexpr int kSoundOn = 0;

std::string profileKey(const char* field) {
    return std::string("localPlayer.") + field;
}

}  // namespace

void createSingleUser(const std::string& roleName, int sex) {
    engine::UserDefaults& store = engine::userDefaults();
    store.setInt(profileKey("version"), kProfileVersion);
    store.setString(profileKey("roleName"), roleName);
    store.setInt(profileKey("sex"), sex);
    store.setInt(profileKey("scores"), kStartingScores);
    for (const char* counter : {"exp", "maxHuFans", "playTimes", "winCount", "loseCount", "titles"}) {
        store.setInt(profileKey(counter), 0);
    }
    store.setString(profileKey("lastTime"), std::to_string(engine::Clock::wallSeconds()));
}

void setSoundState(int state) {
    engine::userDefaults().setInt(profileKey("soundSwitch"), state);
    AudioManager::sharedAudioManager()->setSoundEnable(state == kSoundOn);
}

}  // namespace Quillmere
