/*
 * Builds layers from JSON and checks the resulting node tree, the sheets it holds and the
 * behaviour of its buttons. Most tests go through `show`, which puts the layer on the harness's
 * stage; those about nested files write them first and refer to them by name. Faulty entries are
 * expected to be left out while their siblings survive. Button tests advance time through the
 * harness and read the presses from `events` or the sounds from the harness.
 */
#include "framework/ui/layer.h"

#include "engine/clock.h"
#include "engine/missing.h"
#include "framework/framework_fixture.h"
#include "framework/ui/frame_animation.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

// Stands for a layer class that can be created but fails its initialisation; the registration
// below lets a configuration ask for it by name.
class RefusingLayer : public Layer {
    bool initWithConfiguration(const ConfigTree&) override { return false; }
};
REGISTER_CLASS(RefusingLayer);

class Layers : public FrameworkTest {
protected:
    // `keys` is pasted in as further members of the layer's object. The sheet is listed for every
    // layer shown, so that "box" and the dice frames can be found.
    engine::Ref<Layer> show(const std::string& keys) {
        return harness.show(Layer::layerWithConfiguration(json("{'textures': ['test'], " + keys + "}")));
    }

    /// Two buttons that note their presses: "quick" and, with a delay of 2 s, "slow".
    engine::Ref<Layer> showButtons() {
        // The two differ in sound as well: "quick" names one of its own, "slow" is silent.
        auto layer = show("'buttons': [[" + button("quick", "'delay': 0, 'sound': 'dice'") + "," +
                          button("slow", "'delay': 2, 'playEffect': false") + "]]");
        for (const char* tag : {"quick", "slow"}) {
            layer->addButtonHandler(tag, [this](const std::string& pressed, auto*) { events.push_back(pressed); });
        }
        return layer;
    }
};

TEST_F(Layers, ObjectsTakeTheirPropertiesAndANameFindsTheFirst) {
    const auto layer = show(R"('objects': [
        {'type': 'sprite', 'name': 'twin', 'objectInfo': {'name': 'box'},
         'properties': {'position': '{10, 20}', 'scale': 2, 'color': '{1,2,3}', 'zOrder': 5, 'visible': 1}},
        {'type': 'sprite', 'name': 'twin', 'objectInfo': {'name': 'dice01'}},
        {'type': 'label', 'name': 'text', 'objectInfo': {'text': 'hi', 'size': '{90,30}'}},
        {'type': 'unknown', 'name': 'unknown'}, {'name': 'untyped', 'objectInfo': {'name': 'box'}}])");

    // The two sprites and the label; the entry of unknown type and the one without a type add
    // nothing.
    EXPECT_EQ(layer->children().size(), 3u);
    const auto* sprite = layer->objectByName<engine::Sprite>("twin");
    ASSERT_TRUE(sprite);
    // The 40 x 40 box at scale 2 is 80 wide and centred on its position, so its corner is 10 - 40
    // = -30 and 20 - 40 = -20.
    EXPECT_EQ(sprite->boundingBox(), (engine::Rect{{-30, -20}, {80, 80}}));
    EXPECT_EQ(sprite->color(), (engine::Color{1, 2, 3}));
    EXPECT_EQ(sprite->zOrder(), 5);
    EXPECT_FALSE(sprite->isVisible()) << "only the text 'true' counts";
    EXPECT_EQ(layer->objectByName("text")->contentSize(), (engine::Size{90, 30}));
    // A name that exists with another type gives null, not a miscast pointer.
    EXPECT_EQ(layer->objectByName<engine::Sprite>("text"), nullptr);
}

TEST_F(Layers, AnAnimationIsNamedButNeverAChild) {
    const auto layer = show(R"('objects': [
        {'type': 'animation', 'name': 'roll', 'properties': {'fps': 12, 'scale': 3},
         'objectInfo': {'baseName': 'dice', 'count': 4, 'baseIndex': 1, 'numberLength': 2, 'playCount': 2}},
        {'type': 'animation', 'name': 'percent', 'objectInfo': {'baseName': '100%s', 'count': 1, 'baseIndex': 1}},
        {'type': 'animation', 'name': 'fromZero', 'objectInfo': {'baseName': 'dice0', 'count': 2}},
        {'type': 'animation', 'name': 'signed', 'objectInfo': {'baseName': 'dice', 'count': 3, 'baseIndex': -1,
         'numberLength': 3}},
        {'type': 'sprite', 'name': 'notANode', 'objectInfo': {'baseName': 'dice0', 'count': 2, 'baseIndex': 1}}])");

    EXPECT_TRUE(layer->children().empty());
    const auto* roll = layer->objectByName<IFrameAnimation>("roll");
    ASSERT_TRUE(roll);
    // The names run from dice01 to dice04 and the last is missing, so 3 frames x 2 plays / 12 fps
    // = 0.5 s.
    EXPECT_FLOAT_EQ(roll->animateAction()->duration(), 0.5f) << "three frames found, twice, at 12 a second";
    // Frame indices run on through the repeated plays: 3 is the first frame again, 5 is the last,
    // and 6 is past the end.
    EXPECT_EQ(roll->spriteOfFrame(3)->frameName(), "dice01");
    EXPECT_EQ(roll->spriteOfFrame(3)->scale(), 3);
    EXPECT_EQ(roll->spriteOfFrame(6), nullptr);
    // The "%s" in the base name is plain text and must not be read as a format.
    EXPECT_EQ(layer->objectByName<IFrameAnimation>("percent")->frameCount(), 1);
    // Without a base index the first name is dice00. It is missing, and dice01 after it does not
    // rescue the animation.
    EXPECT_EQ(layer->objectByName<engine::Object>("fromZero"), nullptr);
    const auto* fromMinusOne = layer->objectByName<IFrameAnimation>("signed");
    // The sign takes one of the three places of `numberLength`, which gives "-01" and not "-001".
    ASSERT_EQ(fromMinusOne->frameCount(), 1) << "dice-01 is there, dice000 and dice001 are not";
    EXPECT_EQ(fromMinusOne->spriteOfFrame(0)->frameName(), "dice-01");
    EXPECT_EQ(layer->objectByName<engine::Object>("notANode"), nullptr);
}

TEST_F(Layers, SubLayersComeFromFilesAndFailuresAreLeftOut) {
    writeConfiguration("panel", "{'constants': {'width': 7}, 'properties': {'position': '{1,1}', 'scale': 2}}");
    const auto layer = show(R"('layers': [
        {'name': 'plain', 'configuration': 'panel'},
        {'name': 'moved', 'configuration': 'panel', 'properties': {'position': '{5,6}'}},
        {'configuration': 'absent'}, {'class': 'Unknown'}, {'class': 'ButtonItemSprite'}, {'class': 'RefusingLayer'}])");

    // An absent file, an unknown class, a class that is no layer and a layer that refuses its
    // configuration each leave no child behind.
    EXPECT_EQ(layer->children().size(), 2u);
    EXPECT_EQ(layer->subLayerByName("plain")->constants().get("width", 0), 7);
    EXPECT_EQ(layer->subLayerByName("plain")->scale(), 2);
    // The entry's own properties win over those in the file, which say {1,1}.
    EXPECT_EQ(layer->subLayerByName("moved")->position(), engine::Point(5, 6));
}

TEST_F(Layers, AFileThatIncludesItselfIsRefusedByName) {
    writeConfiguration("self", "{'configuration': 'self'}");
    writeConfiguration("ping", "{'layers': [{'name': 'inner', 'configuration': 'pong'}, {'name': 'sibling'}]}");
    writeConfiguration("pong", "{'layers': [{'configuration': 'ping'}]}");
    // The list of missing resources is shared. It is cleared here so that only this test's reports
    // are compared, and again at the end because the next test expects it to be empty without
    // clearing it.
    engine::clearMissingResources();

    EXPECT_FALSE(Layer::layerWithConfiguration("self"));
    const auto ping = Layer::layerWithConfiguration("ping");
    ASSERT_TRUE(ping);
    // Only the step that closes the circle is refused: "pong" is built without its child, and the
    // rest of "ping" is kept.
    EXPECT_TRUE(ping->subLayerByName("inner")->children().empty());
    EXPECT_TRUE(ping->subLayerByName("sibling"));
    EXPECT_THAT(engine::missingResources(), ElementsAre("configuration: ping includes itself: ping -> pong -> ping",
                                                        "configuration: self includes itself: self -> self"));
    engine::clearMissingResources();
}

TEST_F(Layers, DecodingAheadFollowsAFileThatIncludesItselfOnlyOnce) {
    writeConfiguration("self", "{'textures': ['test'], 'configuration': 'self'}");
    writeConfiguration("ping", "{'layers': [{'configuration': 'pong'}, {'textures': ['test']}]}");
    writeConfiguration("pong", "{'layers': [{'configuration': 'ping'}]}");
    // A scene settling with such a layer, or such a dialog, sends its sheets ahead this way.
    const ConfigTree layers[] = {json("{'configuration': 'self'}"), json("{'layers': [{'configuration': 'ping'}]}")};
    // Returning at all is half of the test, since following these files without a check would not
    // end. The other half is that nothing is reported: decoding ahead stays silent about a circle
    // that building the layer would report.
    Layer::decodeTexturesAhead(layers);
    EXPECT_THAT(engine::missingResources(), ElementsAre());
}

TEST_F(Layers, ASheetStaysUntilItsLastLayerHasLeft) {
    const auto layer = show("'layers': [{'name': 'inner', 'textures': ['test']}]");
    // Both layers list the sheet, the outer one through `show`, so the outer one still holds it
    // after this.
    layer->subLayerByName("inner")->removeFromParent();
    EXPECT_TRUE(engine::findFrame("box"));
    // `layer` keeps the object alive beyond this line, so it is leaving the stage that lets go of
    // the sheet, not destruction.
    layer->removeFromParent();
    EXPECT_FALSE(engine::findFrame("box"));
}

TEST_F(Layers, FaultyButtonsAreLeftOutAndEmptyGroupsDoNotCount) {
    // The first group holds a button with an empty tag and one without an image. Both are dropped,
    // and the group with them, so index 0 means the second group. There the repeated tag "a" is
    // dropped too, which leaves two buttons.
    const auto layer = show("'buttons': [[" + button("") + ", {'tag': 'imageless'}], [" + button("a") + "," +
                            button("a") + "," + button("b", "'enabled': false") + "]]");
    ASSERT_TRUE(layer->buttonGroupOfIndex(0));
    EXPECT_EQ(layer->buttonGroupOfIndex(0)->children().size(), 2u);
    EXPECT_EQ(layer->buttonGroupOfIndex(1), nullptr);
    EXPECT_FALSE(layer->buttonOfTag("b")->isEnabled());
    EXPECT_EQ(layer->buttonOfTag("a")->normalImage()->color(), engine::kWhite);
    // With only a normal image configured, the selected one is the same picture in a darker tint.
    EXPECT_EQ(layer->buttonOfTag("a")->selectedImage()->color(), (engine::Color{166, 166, 166}));

    EXPECT_TRUE(harness.tap("a"));
    EXPECT_THAT(harness.soundsPlayed(), ElementsAre("click"));
}

TEST_F(Layers, AnAnimatedButtonPlaysAsOftenAsConfigured) {
    const auto layer = show(R"('buttons': [[{'tag': 'a', 'sprite': {'normal': {'type': 'animation',
        'objectInfo': {'baseName': 'dice0', 'count': 3, 'baseIndex': 1}, 'properties': {'fps': 3, 'times': 2}}}}]])");
    const engine::Node* image = layer->buttonOfTag("a")->normalImage();
    // 3 frames at 3 fps take 1 s and play twice, so the action is still running at 1.9 s and gone
    // at 2.1 s.
    harness.run(1.9f);
    EXPECT_TRUE(image->actionByTag(ButtonAnimationTag));
    harness.run(0.2f);
    EXPECT_FALSE(image->actionByTag(ButtonAnimationTag));
}

// Two waits apply: a short one shared by all buttons, which refuses after 0.2 s and allows after
// 0.35 s, and each button's own delay. The "slow" press at 1.85 s passes the shared wait but fails
// its own 2 s. It still restarts the shared wait, so "quick" is refused 0.2 s later. It does not
// restart its own delay, so "slow" counts again at 3.55 s, 2.55 s after its first press.
TEST_F(Layers, HastyPressesAreIgnored) {
    const auto layer = showButtons();
    const struct {
        float after;
        const char* tag;
        bool counts;
    } presses[] = {
        {1, "slow", true},     {0.2f, "quick", false}, {0.15f, "quick", true},
        {0.5f, "slow", false}, {0.2f, "quick", false}, {1.5f, "slow", true},
    };
    for (const auto& [after, tag, counts] : presses) {
        // Emptied before each press, so that anything found afterwards belongs to this press.
        events.clear();
        harness.run(after);
        layer->buttonOfTag(tag)->activate();
        EXPECT_EQ(!events.empty(), counts) << tag << " after " << after;
    }
    // "quick" counted once, and refused presses make no sound.
    EXPECT_THAT(harness.soundsPlayed(), ElementsAre("rattle"));
}

TEST_F(Layers, SettingTheWallClockBackDisablesNoButton) {
    const auto layer = showButtons();
    harness.run(1);
    layer->buttonOfTag("quick")->activate();
    // A delay measured by the wall clock would now see a negative time since the last press and
    // refuse the next one.
    engine::Clock::setWall(0);
    harness.run(1);
    layer->buttonOfTag("quick")->activate();
    EXPECT_THAT(events, ElementsAre("quick", "quick"));
}

}  // namespace
}  // namespace Quillmere
