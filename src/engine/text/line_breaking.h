#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::u32string characters;
    /// In design points.
    float width = 0;
};

/// Splits text at its newlines and, when `maxWidth` is above 0, between words and between CJK characters.
/// No line begins with closing punctuation or ends with opening punctuation if that can be helped. The font is named
/// as `font::advance` takes it.
std::vector<TextLine> breakIntoLines(std::string_view text, float fontSize, float maxWidth,
                                     std::string_view fontName = {});

}  // namespace engine
