#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Missing { Frame, Texture, Sound, Font, Glyph, String, Configuration };

/// Notes that something was asked for and is not there. The game carries on; tests and tools fail on it.
void recordMissing(Missing kind, std::string_view name);

/// What has been recorded, each once and sorted, as "frame: gamePlay/dice1".
std::vector<std::string> missingResources();

void clearMissingResources();

}  // namespace engine
