/*
 * Checks how a score label turns numbers into glyph sprites on a layer: grouping, sign, alignment,
 * shrinking, gradual reveal and cleanup. Tests initialise the label with a layer and options, set
 * a value and compare the visible glyphs as text. Initialising again changes the options, and
 * setting a value replaces the glyphs of the one before.
 */
#include "table/tiles/score_label.h"

#include <limits>

#include "views_fixture.h"

namespace Mahjong {
namespace {

class ScoreLabelTest : public ViewsTest {
protected:
    /// The visible glyphs, such as "12(wan)".
    std::string reading() const {
        std::string text;
        for (const auto& glyph : label.glyphs()) {
            // The part after the first underscore names the glyph: "number/text8_5" reads as 5 and
            // "number/text8_jian" as (jian).
            const std::string suffix = glyph->frameName().substr(glyph->frameName().find('_') + 1);
            if (glyph->isVisible()) text += suffix.size() == 1 ? suffix : "(" + suffix + ")";
        }
        return text;
    }

    ScoreLabel label;
};

TEST_F(ScoreLabelTest, WritesLargeValuesInGroupsAndOmitsEmptyOnes) {
    // Units begin at ten million. 12,345,678 is 1234 times ten thousand, 5 thousand and 678. A
    // group of zero is left out, as in 1234(wan)678, but a smaller one keeps its zeros, as in 078
    // or 0001(wan). The smallest 64-bit value has no positive counterpart in its type and must
    // still show its full magnitude.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {9'999'999, "9999999"},
        {10'000'000, "1000(wan)"},
        {12'345'678, "1234(wan)5(qian)678"},
        {12'345'078, "1234(wan)5(qian)078"},
        {12'340'678, "1234(wan)678"},
        {100'000'000, "1(yi)"},
        {100'005'000, "1(yi)5(qian)"},
        {100'010'000, "1(yi)0001(wan)"},
        {std::numeric_limits<std::int64_t>::min(), "92233720368(yi)5477(wan)5(qian)808"},
    };
    label.initWithLayer(layer, {});
    for (const auto& [value, expected] : cases) {
        label.setScore(value);
        EXPECT_EQ(reading(), expected);
        // Sprites left over from the previous value would make the layer hold more children than
        // the label has glyphs.
        EXPECT_EQ(layer->children().size(), label.glyphs().size());
    }
}

TEST_F(ScoreLabelTest, ShortFormHasNoSignAndAtMostOneUnit) {
    label.initWithLayer(layer, {.showSign = true});
    label.setScoreEx(9'999);
    EXPECT_EQ(reading(), "9999");
    // 123,456 is cut to 12 times ten thousand without rounding or a remainder, and the minus is
    // dropped although signs are switched on.
    label.setScoreEx(-123'456);
    EXPECT_EQ(reading(), "12(wan)");
    label.initWithLayer(layer, {.abbreviate = false});
    label.setScoreEx(123'456);
    EXPECT_EQ(reading(), "123456");
}

TEST_F(ScoreLabelTest, SignStandsInLineWithDigitsOfTheSameFamily) {
    label.initWithLayer(layer, {.point = {100, 50}, .showSign = true, .scale = 0.5f, .style = 3});
    label.setScore(-5);
    EXPECT_EQ(label.glyphs()[0]->frameName(), "number/text8_jian");
    EXPECT_EQ(label.glyphs()[1]->frameName(), "number/text8_5");
    EXPECT_FLOAT_EQ(label.glyphs()[0]->boundingBox().midY(), label.glyphs()[1]->boundingBox().midY());
    // Zero counts as positive here and takes the plus glyph.
    label.setScore(0);
    EXPECT_EQ(reading(), "(jia)0");
}

TEST_F(ScoreLabelTest, ShrinksAboutItsPointForOneValueOnly) {
    label.initWithLayer(layer, {.point = {300, 50}, .alignment = ScoreAlignmentType::End});
    label.setScore(1'234'567);
    const float natural = label.size().width;
    label.shrinkToWidth(56);
    EXPECT_NEAR(label.size().width, 56, 0.01);
    // With end alignment the right edge stays at the point, so the number shrinks towards 300.
    EXPECT_NEAR(label.glyphs().back()->boundingBox().maxX(), 300, 1);
    // The same seven digits in another order have the same natural width, so any shrinking carried
    // over would show.
    label.setScore(7'654'321);
    EXPECT_FLOAT_EQ(label.size().width, natural);
}

TEST_F(ScoreLabelTest, RevealsFromItsPointAndStartsAfreshWithANewValue) {
    label.initWithLayer(layer, {.alignment = ScoreAlignmentType::End});
    label.setScore(123'456, true);
    // With end alignment the number appears from its last digits.
    ASSERT_TRUE(harness.runUntil([&] { return reading() == "456"; }));

    // The new value comes in the middle of the first reveal. Its first visible glyph must be the 8
    // alone, with nothing left of 456.
    label.setScore(78, true);
    ASSERT_TRUE(harness.runUntil([&] { return !reading().empty(); }));
    EXPECT_EQ(reading(), "8");
    harness.run(1);
    EXPECT_EQ(reading(), "78");
}

TEST_F(ScoreLabelTest, TakesItsGlyphsAlongEvenDuringAReveal) {
    auto passing = std::make_unique<ScoreLabel>();
    passing->initWithLayer(layer, {}).setScore(123'456, true);
    harness.step(2);
    // The label goes while its reveal is still running. Its glyphs must leave the layer with it,
    // and the second that follows would bring out any step of the reveal still pending.
    passing.reset();
    harness.run(1);
    EXPECT_TRUE(layer->children().empty());
}

}  // namespace
}  // namespace Mahjong
