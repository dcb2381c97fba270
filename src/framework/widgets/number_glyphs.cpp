#include "framework/widgets/number_glyphs.h"

#include <optional>

namespace Quillmere {
namespace {

using Magnitude = unsigned long long;

enum Glyph { kQian = kDigitGlyphCount, kWan, kYi, kPlus, kMinus };

struct Unit {
    bool NumberUnits::*enabled;
    Magnitude value;
    Glyph glyph;
};

constexpr Unit kUnits[] = {
    {&NumberUnits::thousand, 1'000, kQian},
    {&NumberUnits::tenThousand, 10'000, kWan},
    {&NumberUnits::hundredMillion, 100'000'000, kYi},
};

/// A count of 0 adds nothing, not even its unit.
void appendCount(std::vector<int>& glyphs, Magnitude count, std::optional<Glyph> unit) {
    if (count != 0 && unit) glyphs.push_back(*unit);
    for (; count != 0; count /= kDigitGlyphCount) glyphs.push_back(static_cast<int>(count % kDigitGlyphCount));
}

}  // namespace

NumberUnits NumberUnits::fromText(std::string_view flags) {
    NumberUnits units;
    for (const Unit& unit : kUnits) {
        if (flags.empty()) break;
        units.*unit.enabled = flags.back() == '1';
        flags.remove_suffix(1);
    }
    return units;
}

std::vector<int> glyphsOfNumber(long long number, NumberUnits units, bool showSign) {
    if (number == 0) return {0};
    // Negated without a sign, so that the most negative number has a magnitude too.
    const Magnitude magnitude = number < 0 ? -static_cast<Magnitude>(number) : static_cast<Magnitude>(number);

    // Each unit counts everything up to the next one that is on.
    std::vector<int> glyphs;
    Magnitude lowerValue = 1;
    std::optional<Glyph> lowerGlyph;
    for (const Unit& unit : kUnits) {
        if (number < 0 || !(units.*unit.enabled)) continue;
        appendCount(glyphs, magnitude % unit.value / lowerValue, lowerGlyph);
        lowerValue = unit.value;
        lowerGlyph = unit.glyph;
    }
    appendCount(glyphs, magnitude / lowerValue, lowerGlyph);

    if (showSign) glyphs.push_back(number > 0 ? kPlus : kMinus);
    return glyphs;
}

}  // namespace Quillmere
