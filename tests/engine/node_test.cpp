/*
 * Checks the scene graph: transforms, the order of children, the events of entering and leaving,
 * lifetimes, and what runs when within a frame. Nodes wrapped in `Logging` and callbacks write
 * lines into one log, and the harness advances frames by count or by seconds, so that the order of
 * events becomes a list to compare. Changes of scene and the release of removed nodes wait for a
 * frame, which is why many checks come in pairs, before and after a step.
 */
#include <gmock/gmock.h>

#include "engine/actions.h"
#include "support/harness/harness.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

// Puts the log line before the call of `Base`, so a parent's line precedes those of the children
// that `Base` then tells.
template <class Base>
class Logging : public Base {
public:
    Logging(std::string name, Log& log) : log_(log) { this->setName(std::move(name)); }

    // Runs after `Base::onEnter`, when the node is already entered but not yet settled.
    Callback whenEntered;

private:
    void onEnter() override {
        log_.push_back(this->name() + " enters");
        Base::onEnter();
        if (whenEntered) whenEntered();
    }
    void onTransitionFinished() override {
        log_.push_back(this->name() + " settles");
        Base::onTransitionFinished();
    }
    void onExit() override {
        log_.push_back(this->name() + " leaves");
        Base::onExit();
    }

    Log& log_;
};

struct NodeTest : testing::Test {
    // Outlives the harness, being declared first: nodes that leave as the harness goes still write
    // here.
    Log log;
    support::Harness harness;
};

TEST_F(NodeTest, TransformsFollowAnchorScaleAndRotation) {
    const auto layer = make<Layer>();
    layer->setPosition(10, 20);
    layer->setScale(0.5f);
    // 800 by 480 halves to 400 by 240, and a quarter of each side is added to the position: 10 +
    // 200 and 20 + 120.
    EXPECT_EQ(layer->boundingBox(), (Rect{{210, 140}, {400, 240}})) << "a layer scales about its centre";

    const auto node = make<Node>();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0, 0.5f});
    node->setPosition(100, 100);
    node->setRotation(90);
    layer->addChild(node);
    // The tip lies 40 from the anchor, so after the turn it is at (100, 60) in the layer, with y
    // pointing up. Halved and moved by (210, 140), that gives (260, 170).
    const Point tip = node->toWorld({40, 10});
    EXPECT_NEAR((tip - Point{260, 170}).length(), 0, 1e-3) << "clockwise: the right end points down";
    EXPECT_NEAR((node->toLocal(tip) - Point{40, 10}).length(), 0, 1e-3);

    // At scale 0 the transform has no inverse, so the node must hold no point at all, not even its
    // own origin.
    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint(node->toWorld({})));
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival) {
    const auto parent = make<Node>();
    int tag = 0;
    for (const int z : {1, 0, 1, -1}) parent->addChild(make<Node>(), z, tag++);
    // Its order is 1 already, but setting it again counts as a new arrival: tag 0 moves behind tag
    // 2.
    parent->childByTag(0)->setZOrder(1);
    std::vector<int> tags;
    for (const Ref<Node>& child : parent->children()) tags.push_back(child->tag());
    EXPECT_THAT(tags, ElementsAre(3, 1, 2, 0));
}

TEST_F(NodeTest, AChildAddedWhileItsParentEntersHearsEachEventOnce) {
    const auto parent = make<Logging<Node>>("parent", log);
    // The child enters and settles as soon as it is added. Had the parent passed its own settling
    // on to it, "child settles" would come after "parent settles", and come twice. The parent is
    // captured as a plain pointer because it holds this closure itself.
    parent->whenEntered = [this, node = parent.get()] { node->addChild(make<Logging<Node>>("child", log)); };
    harness.show(parent);
    parent->removeFromParent();
    EXPECT_THAT(log, ElementsAre("parent enters", "child enters", "child settles", "parent settles", "parent leaves",
                                 "child leaves"));
}

TEST_F(NodeTest, ARemovedNodeLivesToTheEndOfTheFrame) {
    // A weak reference, so that the test itself does not keep the node alive.
    const Weak<Node> node = harness.show(make<Node>());
    node->removeFromParent();
    EXPECT_TRUE(node);
    harness.step();
    EXPECT_FALSE(node);
}

TEST_F(NodeTest, InAFadeTheNewSceneEntersBeforeTheOldOneLeaves) {
    director().replaceScene(make<Logging<Scene>>("old", log));
    harness.step();
    log.clear();
    director().replaceScene(make<FadeTransition>(0.5f, make<Logging<Scene>>("new", log)));
    // Nothing happens until the next frame, so whoever replaces a scene may go on using it in this
    // one.
    EXPECT_THAT(log, ElementsAre());
    harness.run(0.4f);
    EXPECT_THAT(log, ElementsAre("new enters"));

    // Replacing the scene 0.4 seconds into a fade of 0.5 first completes the fade: the old scene
    // leaves and the new one settles before it leaves in turn.
    director().replaceScene(make<Logging<Scene>>("third", log));
    harness.step();
    EXPECT_THAT(log,
                ElementsAre("new enters", "old leaves", "new settles", "new leaves", "third enters", "third settles"));
}

TEST_F(NodeTest, AFrameRunsActionsThenPerFrameCallbacksByPriorityThenTimers) {
    const auto node = harness.show(make<Node>());
    // Takes whatever arguments come, so the same note serves timers, per-frame callbacks and
    // actions.
    const auto note = [this](const char* text) { return [this, text](auto...) { log.push_back(text); }; };
    // Registered in nearly the reverse of the expected order, so that the order of registration
    // cannot account for the result except between the two at priority 0.
    Timer timers[4];
    timers[0].every(0, note("timer"));
    timers[1].everyFrame(note("first at 0"));
    timers[2].everyFrame(note("second at 0"));
    timers[3].everyFrame(note("at -1"), -1);
    node->runAction(call(note("action")));
    harness.step();
    EXPECT_THAT(log, ElementsAre("action", "at -1", "first at 0", "second at 0", "timer"));
}

TEST_F(NodeTest, TimersWaitForTheStageAndMayReplaceThemselves) {
    const auto node = make<Node>();
    node->scheduleOnce("ring", 1, [&, text = std::string("a ring that is too long to be stored inline")] {
        // Replaces the timer whose callback is running, under the same name. The captured text is
        // read afterwards, so the running callback must stay alive until it returns.
        node->schedule("ring", 0.5f, [&](float) { log.push_back("again"); });
        log.push_back(text);
    });
    // These five seconds pass off the stage and must not count towards the delay of one.
    harness.run(5);
    harness.show(node);
    harness.step(38);
    EXPECT_THAT(log, ElementsAre());
    harness.step();
    EXPECT_EQ(log.size(), 1u);
    // One more second at an interval of 0.5 adds two lines to the first; after the removal nothing
    // is added, which leaves three.
    harness.run(1);
    node->removeFromParent();
    harness.run(1);
    EXPECT_EQ(log.size(), 3u);
}

TEST(GeometryTest, MalformedTextReadsAsZeros) {
    EXPECT_EQ(parseRect(" {{1, -2.5},{ 3,4 }}"), (Rect{{1, -2.5}, {3, 4}}));
    // One fault spoils the whole text: "{1,2}x" gives zeros, not the 1 and 2 that could be read
    // from it.
    for (const char* text : {"", "{1}", "{1,2", "1,2", "{1,2,3}", "{a,2}", "{1,nan}", "{1,2}x"}) {
        EXPECT_EQ(parsePoint(text), Point{}) << text;
    }
}

}  // namespace
}  // namespace engine
