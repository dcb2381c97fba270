/*
 * Checks how a number is spelt in glyphs and how a label shows them. The first test covers the
 * spelling alone, as a table. The label tests place one label on the stage through `show` and read
 * back the frame names of the visible sprites, so they cover the configuration, the glyph lookup
 * and the timed reveal together.
 */
#include "framework/widgets/number_label.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "framework/framework_fixture.h"
#include "framework/ui/layer.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The units text is read from its right end: the last character switches qian (1000), the one
// before it wan (10000), the third yi (100000000), and absent ones are off. With 101, 100050000 is
// 1 yi and 50000 left over, which becomes 50 qian. A signed number is spelt without units even if
// all are on, and zero gets no sign. The smallest `long long` is included because its magnitude
// does not fit the type.
TEST(NumberGlyphs, SpellNumbersWithTheUnitsThatAreOn) {
    const struct {
        long long number;
        const char* units;
        bool sign;
        const char* spelling;
    } cases[] = {
        {0, "111", true, "0"},
        {7, "0", true, "jia7"},
        {-25, "0", false, "25"},
        {-12345, "111", true, "jian12345"},
        {999, "1", false, "999"},
        {1000, "1", false, "1qian"},
        {1005, "111", false, "1qian5"},
        {10045, "111", false, "1wan45"},
        {123456789, "111", false, "1yi2345wan6qian789"},
        {100000000, "111", false, "1yi"},
        {100000000, "0", false, "100000000"},
        // A unit that is off leaves its digits, zeros included, to the unit below.
        {10000, "1", false, "10qian"},
        {123045, "10", false, "12wan3045"},
        {123000, "110", false, "12wan3000"},
        {100020000, "010", false, "10002wan"},
        {100050000, "101", false, "1yi50qian"},
        {std::numeric_limits<long long>::min(), "111", true, "jian9223372036854775808"},
    };
    for (const auto& [number, units, sign, spelling] : cases) {
        const std::vector<int> glyphs = glyphsOfNumber(number, NumberUnits::fromText(units), sign);
        std::string spelt;
        // The glyphs come with the last digit first, hence the reversal.
        for (const int glyph : glyphs | std::views::reverse) spelt += NumberName[glyph];
        EXPECT_EQ(spelt, spelling) << number << " with " << units;
    }
}

class NumberLabels : public FrameworkTest {
protected:
    // The pointer is not owning: the label lives as long as its layer stays on the stage.
    NumberLabel* show(const std::string& text, const std::string& properties) {
        const auto layer = harness.show(Layer::layerWithConfiguration(
            json("{'textures': ['test'], 'objects': [{'type': 'number', 'name': 'n', 'objectInfo': {'text': '" + text +
                 "'}, 'properties': {'position': '{400,200}', " + properties + "}}]}")));
        return layer->objectByName<NumberLabel>("n");
    }

    /// The visible glyphs from left to right.
    std::vector<std::string> glyphs() const {
        std::vector<engine::Sprite*> sprites = harness.visible<engine::Sprite>();
        // Sorted by x so that the result does not depend on the order in which the sprites were
        // created or found.
        std::ranges::sort(sprites, {}, [](const engine::Sprite* sprite) { return sprite->position().x; });
        std::vector<std::string> names;
        for (const engine::Sprite* sprite : sprites) names.push_back(sprite->frameName());
        return names;
    }
};

TEST_F(NumberLabels, StandOnTheirOriginAndFollowTheirState) {
    NumberLabel* label = show("12", "'alignment': 'right', 'scale': 2");
    EXPECT_THAT(glyphs(), ElementsAre("yellow/1", "yellow/2"));
    // Two glyphs, 10 wide each, at scale 2.
    EXPECT_EQ(label->getNumberSpriteLen(), 40);
    // The first child is the rightmost glyph, whose right edge meets the label's x: 380 + 20 =
    // 400.
    EXPECT_EQ(label->children().front()->worldBoundingBox(), (engine::Rect{{380, 200}, {20, 40}}));

    label->setState(NumberState::Gray);
    // One past the last state; it is ignored and the label stays gray.
    label->setState(static_cast<NumberState>(NumberStateName.size()));
    label->setFlag(true);
    EXPECT_THAT(glyphs(), ElementsAre("gray/jia", "gray/1", "gray/2"));
    label->setState(NumberState::PurpleSmall);
    EXPECT_THAT(glyphs(), IsEmpty());
}

TEST_F(NumberLabels, ReadATextThatIsNoNumberAsZero) {
    show("many", "'flag': true");
    EXPECT_THAT(glyphs(), ElementsAre("yellow/0"));
}

TEST_F(NumberLabels, RevealFromTheRightAndSurviveRemovalMidway) {
    NumberLabel* label = show("0", "'animated': true, 'flag': true");
    harness.run(1);
    label->setNumber(-42);
    harness.step();
    EXPECT_THAT(glyphs(), ElementsAre("yellow/4", "yellow/2"));
    harness.run(1);
    EXPECT_THAT(glyphs(), ElementsAre("yellow/jian", "yellow/4", "yellow/2"));
    // The last child is the sign, the last to appear, and it has to finish at its normal size.
    EXPECT_EQ(label->children().back()->scale(), 1);

    label->showAnimated(0.5f, 0);
    harness.run(0.4f);
    EXPECT_THAT(glyphs(), ElementsAre("yellow/2"));
    harness.run(0.1f);
    // The second glyph is just due and the sign still to come. The label may be gone after this,
    // so the steps below touch only the harness.
    label->parent()->removeFromParent();
    harness.run(1);
    EXPECT_THAT(glyphs(), IsEmpty());
}

}  // namespace
}  // namespace Quillmere
