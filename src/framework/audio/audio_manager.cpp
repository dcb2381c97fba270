#include "framework/audio/audio_manager.h"

#include "engine/missing.h"
#include "framework/config/config_files_manager.h"
#include "framework/config/resource_paths.h"

namespace Quillmere {
namespace {

constexpr int kMale = 1;

const ConfigTree& soundFiles() {
    return configFile("sound");
}

}  // namespace

const std::shared_ptr<AudioManager>& AudioManager::sharedAudioManager() {
    static const auto manager = std::make_shared<AudioManager>();
    return manager;
}

void AudioManager::initialize() {
    for (const char* group : {"sound.man", "sound.woman", "effect"}) {
        for (const ConfigTree& file : soundFiles().child(group)) {
            engine::audio::preload(pathForResource(file.value(), "sound"));
        }
    }
    soundEnabled_ = true;
}

void AudioManager::playEffect(const std::string& name, bool loop) {
    if (const auto effect = play("effect." + name, loop)) playingEffects_[name] = *effect;
}

void AudioManager::stopEffect(const std::string& name) {
    if (const auto playing = playingEffects_.extract(name)) engine::audio::stop(playing.mapped());
}

void AudioManager::playVoice(const std::string& name, int seat) {
    const std::optional<int> sex = speakerLookup_ ? speakerLookup_(seat) : std::nullopt;
    if (sex) play((*sex == kMale ? "sound.man." : "sound.woman.") + name, false);
}

std::optional<engine::audio::EffectId> AudioManager::play(const std::string& key, bool loop) const {
    if (!soundEnabled_) return std::nullopt;
    const std::string file = soundFiles().text(key);
    if (file.empty()) {
        engine::recordMissing(engine::Missing::Sound, key);
        return std::nullopt;
    }
    return engine::audio::play(pathForResource(file, "sound"), loop);
}

}  // namespace Quillmere
