#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/audio.h"

namespace Quillmere {

/// Plays effects and voices by their names in the configuration file "sound".
class AudioManager {
public:
    /// Answers the sex of whoever speaks for a seat; nothing if the seat is empty.
    using SpeakerLookup = std::function<std::optional<int>(int seat)>;

    static const std::shared_ptr<AudioManager>& sharedAudioManager();

    /// Preloads every sound and switches sound on.
    void initialize();

    void playEffect(const std::string& name, bool loop = false);
    /// Stops the latest playing of that effect, also while sound is off.
    void stopEffect(const std::string& name);
    /// Speaks in the voice of the player at a seat of the current table.
    void playVoice(const std::string& name, int seat);
    void setSpeakerLookup(SpeakerLookup lookup) { speakerLookup_ = std::move(lookup); }

    /// Any thread may use the switch. Switching off stops nothing that is playing already.
    void setSoundEnable(bool enabled) { soundEnabled_ = enabled; }
    bool getSoundEnable() const { return soundEnabled_; }

private:
    std::optional<engine::audio::EffectId> play(const std::string& key, bool loop) const;

    std::map<std::string, engine::audio::EffectId> playingEffects_;
    SpeakerLookup speakerLookup_;
    std::atomic<bool> soundEnabled_ = true;
};

inline void playEffect(const std::string& name, bool loop = false) {
    AudioManager::sharedAudioManager()->playEffect(name, loop);
}

inline void stopEffect(const std::string& name) {
    AudioManager::sharedAudioManager()->stopEffect(name);
}

inline void playVoice(const std::string& name, int seat) {
    AudioManager::sharedAudioManager()->playVoice(name, seat);
}

}  // namespace Quillmere
