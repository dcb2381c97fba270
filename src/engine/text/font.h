#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace engine {

class Bitmap;

/// The fonts of the application package. A font is named by its file in resource/fonts/ without the ".ttf"; the
/// empty name, and one that the package does not hold, stand for the game's own font, "game".
namespace font {

/// How far a character moves the pen, in font sizes. A character that the font lacks is recorded as missing.
float advance(char32_t character, std::string_view fontName = {});

/// Draws a character in premultiplied white. `pen` is on the baseline, in pixels from the bitmap's top-left corner.
void draw(Bitmap& bitmap, char32_t character, int pixelSize, Point pen, std::string_view fontName = {});

}  // namespace font
}  // namespace engine
