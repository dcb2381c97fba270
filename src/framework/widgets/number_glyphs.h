#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace Quillmere {

/// The glyphs of a number label by index: the ten digits, three units and two signs.
inline constexpr std::array<std::string_view, 15> NumberName = {"0", "1", "2",    "3",   "4",  "5",   "6",   "7",
                                                                "8", "9", "qian", "wan", "yi", "jia", "jian"};
inline constexpr int kDigitGlyphCount = 10;

/// Which Chinese units a number may be written with.
struct NumberUnits {
    bool thousand = false;
    bool tenThousand = false;
    bool hundredMillion = false;

    /// Reads flags from the end of a text: "110" has all units but the thousand.
    static NumberUnits fromText(std::string_view flags);
};

/// The glyph indexes that spell a number, from the right to the left. A negative number has no units.
std::vector<int> glyphsOfNumber(long long number, NumberUnits units, bool showSign);

}  // namespace Quillmere
