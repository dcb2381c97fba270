/*
 * Turns a number into a list of frame name endings and draws them as a row of sprites under a
 * parent node. Both setters work on the magnitude and hand the endings to draw, which clears the
 * old row, builds the new one, aligns it and may start a reveal glyph by glyph. The reveal indexes
 * into glyphs_, so code that clears or rescales the row cancels it first. A setter called without
 * a living parent records the value but draws nothing.
 */
#include "table/tiles/score_label.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/actions.h"
#include "framework/runtime/async_call.h"

namespace Mahjong {
namespace {

/// The ends of the glyphs' frame names, in reading order.
using Suffixes = std::vector<std::string>;

constexpr std::uint64_t kTenThousand = 10'000;
constexpr std::uint64_t kFirstGroupedValue = 10'000'000;
constexpr char kTenThousandGlyph[] = "wan";

struct DigitGroup {
    std::uint64_t unit;
    // The least number of digits once a larger group has been written; a shorter count is padded
    // with zeros.
    std::size_t width;
    const char* glyph;
};

// From the largest unit down, because appendGroups passes the remainder of one group on to the
// next.
constexpr DigitGroup kDigitGroups[] = {
    {100'000'000, 0, "yi"}, {kTenThousand, 4, kTenThousandGlyph}, {1'000, 1, "qian"}, {1, 3, nullptr}};

constexpr int kPlainFamily = 1;
constexpr int kDefaultFamily = 2;
constexpr std::array kStyledFamilies{5, 6, 7, 8, 9};

int familyOf(const ScoreLabel::Settings& settings) {
    if (settings.style >= 0 && settings.style < std::ssize(kStyledFamilies)) return kStyledFamilies[settings.style];
    return settings.plainFamily ? kPlainFamily : kDefaultFamily;
}

std::uint64_t magnitudeOf(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    // Negated as unsigned, which also works for the lowest 64-bit value, whose magnitude does not
    // fit the signed type.
    return value < 0 ? 0 - bits : bits;
}

void appendDigits(Suffixes& suffixes, std::uint64_t number, std::size_t leastWidth = 0) {
    const std::string digits = std::to_string(number);
    if (digits.size() < leastWidth) suffixes.insert(suffixes.end(), leastWidth - digits.size(), "0");
    for (const char digit : digits) suffixes.emplace_back(1, digit);
}

// Groups with a count of zero are skipped. 100,050,020 becomes 1 "yi", 0005 "wan" and 020: the
// zeros keep the places that a leading group would not need.
void appendGroups(Suffixes& suffixes, std::uint64_t number) {
    bool leading = true;
    for (const DigitGroup& group : kDigitGroups) {
        const std::uint64_t count = number / group.unit;
        number %= group.unit;
        if (count == 0) continue;
        appendDigits(suffixes, count, std::exchange(leading, false) ? 0 : group.width);
        if (group.glyph) suffixes.emplace_back(group.glyph);
    }
}

}  // namespace

ScoreLabel& ScoreLabel::initWithLayer(engine::Node* parent, const Settings& settings) {
    parent_ = parent;
    settings_ = settings;
    return *this;
}

void ScoreLabel::setScore(std::int64_t value, bool animate) {
    const std::uint64_t magnitude = magnitudeOf(value);
    Suffixes suffixes;
    if (settings_.showSign) suffixes.emplace_back(value < 0 ? "jian" : "jia");
    if (settings_.abbreviate && magnitude >= kFirstGroupedValue) {
        appendGroups(suffixes, magnitude);
    } else {
        appendDigits(suffixes, magnitude);
    }
    draw(value, suffixes, animate);
}

void ScoreLabel::setScoreEx(std::int64_t value, bool animate) {
    const std::uint64_t magnitude = magnitudeOf(value);
    const bool inTenThousands = settings_.abbreviate && magnitude >= kTenThousand;
    Suffixes suffixes;
    appendDigits(suffixes, inTenThousands ? magnitude / kTenThousand : magnitude);
    if (inTenThousands) suffixes.emplace_back(kTenThousandGlyph);
    // The uncut value is recorded: 19,999 is drawn as 1 and "wan", while value() returns 19,999.
    draw(value, suffixes, animate);
}

// A figure wider than its panel would run over the panel's edge into its neighbours.
void ScoreLabel::shrinkToWidth(float width) {
    const float drawn = size().width;
    if (width <= 0 || drawn <= width) return;
    reveal_.cancelAll();
    // The cancelled reveal will not show the remaining hidden glyphs, so they are shown here.
    for (const auto& glyph : glyphs_) glyph->setVisible(true);
    // A drawn width above a positive limit means that there is a last glyph. Its present scale is
    // the base: scale 1, drawn 200 and a limit of 150 give 0.75. The settings keep their scale for
    // the next value.
    alignmentSprites(glyphs_.back()->scale() * width / drawn);
}

void ScoreLabel::hideNumbers() {
    reveal_.cancelAll();
    for (const auto& glyph : std::exchange(glyphs_, {})) glyph->removeFromParent();
}

engine::Size ScoreLabel::size() const {
    engine::Size total;
    for (const auto& glyph : glyphs_) {
        const engine::Size size = glyph->boundingBox().size;
        // The height is that of the last glyph, a digit or unit, and alignmentSprites centres the
        // sign on it.
        total = {total.width + size.width, size.height};
    }
    return total;
}

void ScoreLabel::draw(std::int64_t value, const Suffixes& suffixes, bool animate) {
    value_ = value;
    hideNumbers();
    if (!parent_) return;

    const std::string family = "number/text" + std::to_string(familyOf(settings_)) + "_";
    for (const std::string& suffix : suffixes) {
        const auto glyph = engine::make<engine::Sprite>(family + suffix);
        const bool isSign = suffix == "jia" || suffix == "jian";
        glyph->setAnchorPoint({0, isSign ? 0.5f : 0});
        glyph->setVisible(!animate);
        parent_->addChild(glyph);
        glyphs_.push_back(glyph);
    }
    alignmentSprites(settings_.scale);
    if (animate) showNextNumberAnimation(0);
}

void ScoreLabel::alignmentSprites(float scale) {
    for (const auto& glyph : glyphs_) glyph->setScale(scale);
    const engine::Size row = size();
    engine::Point next = settings_.point;
    if (settings_.alignment == ScoreAlignmentType::End) next.x -= std::floor(row.width);
    if (settings_.alignment == ScoreAlignmentType::Center) next.x -= std::floor(row.width / 2);
    for (const auto& glyph : glyphs_) {
        // The sign is anchored at its middle.
        glyph->setPosition(next.x, next.y + glyph->anchorPoint().y * row.height);
        next.x += glyph->contentSize().width * scale;
    }
}

void ScoreLabel::showNextNumberAnimation(std::size_t shown) {
    if (shown == glyphs_.size()) return;
    // A row that ends at its point is revealed from the right: of four glyphs, index 3 comes
    // first.
    const std::size_t index = settings_.alignment == ScoreAlignmentType::End ? glyphs_.size() - 1 - shown : shown;
    // Guarded by reveal_, so that cancelAll ends the chain before a step can reach glyphs that are
    // gone.
    const auto showNext = reveal_.guard([this, shown] { showNextNumberAnimation(shown + 1); });
    glyphs_[index]->runAction(
        engine::sequence(engine::show(), engine::call([showNext] { Quillmere::callFunctionAsync(showNext); })));
}

}  // namespace Mahjong
