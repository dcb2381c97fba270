#pragma once

#include "engine/geometry.h"

namespace engine {

class Bitmap;

/// The game's one font, from the application package.
namespace font {

/// How far a character moves the pen, in font sizes. A character that the font lacks is recorded as missing.
float advance(char32_t character);

/// Draws a character in premultiplied white. `pen` is on the baseline, in pixels from the bitmap's top-left corner.
void draw(Bitmap& bitmap, char32_t character, int pixelSize, Point pen);

}  // namespace font
}  // namespace engine
