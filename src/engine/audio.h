#pragma once

#include <functional>
#include <string>

/// Sound effects, by file path. Without a sound device everything works and nothing is heard.
namespace engine::audio {

/// Names one playing of an effect; never 0.
using EffectId = unsigned;

/// Opens the sound device. False when there is none.
bool open();
/// Stops everything and closes the device.
void close();

/// Asks for a file to be decoded during the coming frames; returns at once.
void preload(const std::string& path);
/// A file that is not there is recorded as missing.
EffectId play(const std::string& path, bool loop = false);
void stop(EffectId effect);
void pause();
void resume();

/// Decodes one of the files that `preload` asked for. The director calls it once a frame.
void decodeNext();

struct Event {
    enum class Kind { Played, Looped, Stopped };

    Kind kind;
    EffectId effect;
    /// Empty for `Stopped`.
    std::string path;
};

/// Lets a test hear what is played.
void setListener(std::function<void(const Event&)> listener);

}  // namespace engine::audio
