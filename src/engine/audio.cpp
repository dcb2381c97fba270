/*
 * Plays sound effects through SDL_mixer and reports each play and stop to a listener. A Device
 * exists only between a successful open() and close(); without one, calls still hand out ids,
 * record missing files and tell the listener. Files are decoded once per device, either one per
 * decodeNext() call after preload() or on the spot when first played.
 */
#include "engine/audio.h"

#include <array>
#include <deque>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/files.h"
#include "engine/handle.h"
#include "engine/missing.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;
constexpr int kAnyVoice = -1;
constexpr int kEndlessly = -1;

/// The open sound device with the sounds decoded for it.
class Device {
public:
    Device() { Mix_AllocateChannels(kVoices); }
    ~Device() {
        // The chunks must be freed while the mixer is still open, and the audio subsystem goes
        // last because the mixer stands on it.
        sounds_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* sound(const std::string& path) {
        // A file that fails to load keeps its empty entry, so it is not decoded again, but each
        // request records it as missing.
        const auto [entry, isNew] = sounds_.try_emplace(path);
        if (isNew) entry->second.reset(Mix_LoadWAV(files::fullPath(path).c_str()));
        if (!entry->second) recordMissing(Missing::Sound, path);
        return entry->second.get();
    }

    void play(EffectId effect, const std::string& path, bool loop) {
        Mix_Chunk* chunk = sound(path);
        // Mix_PlayChannel takes -1 for any free voice and also returns -1 when it could not play,
        // for example with all 24 voices busy; the effect then goes unheard.
        const int voice = chunk ? Mix_PlayChannel(kAnyVoice, chunk, loop ? kEndlessly : 0) : kAnyVoice;
        if (voice != kAnyVoice) effectOfVoice_[voice] = effect;
    }

    void stop(EffectId effect) {
        for (int voice = 0; voice < kVoices; ++voice) {
            // Entries stay after an effect ends, until a new effect takes the voice and overwrites
            // them. An old id therefore cannot halt a newer sound.
            if (effectOfVoice_[voice] == effect) Mix_HaltChannel(voice);
        }
    }

    void preload(const std::string& path) { waiting_.push_back(path); }

    void decodeNext() {
        if (waiting_.empty()) return;
        // If the file was played in the meantime, it is already in the map and costs no second
        // decoding.
        sound(waiting_.front());
        waiting_.pop_front();
    }

private:
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> sounds_;
    std::deque<std::string> waiting_;
    std::array<EffectId, kVoices> effectOfVoice_{};
};

std::unique_ptr<Device> device;
std::function<void(const Event&)> eventListener;
EffectId lastEffect = 0;

bool isThere(const std::string& path) {
    const bool there = files::exists(path);
    if (!there) recordMissing(Missing::Sound, path);
    return there;
}

void tell(const Event& event) {
    if (eventListener) eventListener(event);
}

}  // namespace

bool open() {
    if (device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        // Undoes the successful initialisation above, since no Device exists yet to do so when
        // destroyed.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device = std::make_unique<Device>();
    return true;
}

void close() {
    device.reset();
}

void preload(const std::string& path) {
    if (isThere(path) && device) device->preload(path);
}

EffectId play(const std::string& path, bool loop) {
    const EffectId effect = ++lastEffect;
    // The file is checked before the device, so a missing one is recorded even on a machine
    // without sound.
    if (isThere(path) && device) device->play(effect, path, loop);
    tell({loop ? Event::Kind::Looped : Event::Kind::Played, effect, path});
    return effect;
}

void stop(EffectId effect) {
    if (device) device->stop(effect);
    tell({Event::Kind::Stopped, effect, {}});
}

void pause() {
    // For Mix_Pause and Mix_Resume, -1 means every voice.
    if (device) Mix_Pause(kAnyVoice);
}

void resume() {
    if (device) Mix_Resume(kAnyVoice);
}

void decodeNext() {
    if (device) device->decodeNext();
}

void setListener(std::function<void(const Event&)> listener) {
    eventListener = std::move(listener);
}

}  // namespace engine::audio
