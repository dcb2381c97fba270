/*
 * Runs actions on a sprite that is on the harness's stage and checks their order and timing.
 * Instant actions append letters to a shared log, so its text shows what ran and in which order,
 * while the node's properties show where timed actions have got to. Time passes only as a test
 * ticks the director or steps the harness.
 */
#include "engine/actions.h"

#include <gmock/gmock.h>

#include "support/harness/harness.h"

namespace engine {
namespace {

struct ActionsTest : testing::Test {
    ActionRef note(char letter) {
        return call([this, letter] { log += letter; });
    }

    std::string log;
    // Declared before the node, whose initializer calls it: members are built in the order of
    // their declaration.
    support::Harness harness;
    Ref<Sprite> node = harness.show(make<Sprite>());
};

TEST_F(ActionsTest, OneLongFrameSkipsNoInstantAction) {
    node->runAction(sequence(note('a'), delay(0.1f), repeat(sequence(note('b'), delay(0.1f)), 3), delay(0),
                             spawn(note('c'), moveBy(0.2f, {10, 0})), repeat(note('d'), 2), repeat(note('x'), 0)));
    director().tick(5);
    EXPECT_EQ(log, "abbbcdd");
    EXPECT_EQ(node->position(), Point(10, 0));
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(ActionsTest, EndsOnTheFrameThatItsDurationNames) {
    // The sequence lasts 0.7 s, which takes 28 steps of 0.025 s. After 27 the move is at 0.375 of
    // 0.4 s, where the easing has already covered over 99 of the 100 points.
    node->runAction(sequence(delay(0.3f), easeExponentialOut(moveTo(0.4f, {100, 50})), note('a')));
    harness.step(27);
    EXPECT_EQ(log, "");
    EXPECT_GT(node->position().x, 99);
    harness.step();
    EXPECT_EQ(log, "a");
    EXPECT_EQ(node->position(), Point(100, 50));
}

TEST_F(ActionsTest, ForeverKeepsItsPaceAndMayEndASequence) {
    node->runAction(sequence(delay(1), forever(sequence(delay(0.1f), note('a')))));
    // Takes no time at all, so repeating it within a frame until time is used up would never end.
    node->runAction(forever(call({})));
    // One second goes to the delay, and the other 100 hold 1000 rounds of 0.1 s.
    harness.run(101);
    EXPECT_EQ(log.size(), 1000u);
}

TEST_F(ActionsTest, AStepMayCancelItsOwnSequenceOrRemoveItsNode) {
    const ActionRef restart = call([this] {
        // This stops the sequence that is running this very call. Its x, the x beside it and the
        // second round must not follow, and the new sequence begins only on the next step.
        node->stopAllActions();
        node->runAction(sequence(note('b'), removeSelf(), note('x')));
    });
    node->runAction(repeat(spawn(sequence(note('a'), restart, note('x')), note('x')), 2));
    harness.step();
    EXPECT_EQ(log, "a");
    harness.step(3);
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(node->parent(), nullptr);
}

TEST_F(ActionsTest, ACancelledActionGetsItsStopOnce) {
    node->runAction(tagged(7, sequence(whenStopped(1, [this](Node&) { log += 's'; }), note('x'))));
    harness.run(0.2f);
    node->stopActionByTag(7);
    harness.run(2);
    EXPECT_EQ(log, "s");
}

TEST_F(ActionsTest, WaitsUntilItsNodeRunsAndServesManyNodes) {
    const auto other = make<Node>();
    // Both nodes run this one object, half a second apart, so neither's progress may disturb the
    // other's.
    const ActionRef move = moveBy(1, {40, 0});
    other->runAction(move);
    node->runAction(move);
    harness.run(0.5f);
    EXPECT_EQ(other->position().x, 0);
    node->addChild(other);
    harness.run(0.5f);
    EXPECT_FLOAT_EQ(other->position().x, 20);
    EXPECT_FLOAT_EQ(node->position().x, 40);
}

TEST_F(ActionsTest, OfTwoMovesTheLaterOneWins) {
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(jumpBy(1, {0, 100}, 30, 1));
    harness.run(0.5f);
    // Halfway, the jump is at 50 of its 100 points plus its full height of 30. The 50 points
    // across from the first move are overwritten, not added.
    EXPECT_NEAR((node->position() - Point{0, 80}).length(), 0, 1e-3);
}

TEST_F(ActionsTest, TheReverseUndoesAnAction) {
    const ActionRef away =
        sequence(spawn(easeSineIn(moveBy(0.2f, {5, 6})), rotateBy(0.1f, 30), scaleBy(0.3f, 2)), fadeOut(0.2f), hide());
    node->runAction(away);
    harness.run(0.5f);
    EXPECT_EQ(node->opacity(), 0);
    node->runAction(away->reversed());
    harness.run(0.5f);
    EXPECT_EQ(node->position(), Point());
    EXPECT_EQ(node->rotation(), 0);
    EXPECT_EQ(node->scale(), 1);
    EXPECT_EQ(node->opacity(), kOpaque);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, AnimateShowsEachFrameAndPutsTheOldOneBack) {
    const auto frame = [](const char* name) { return make<SpriteFrame>(name, nullptr, Rect{}); };
    node->setFrame(frame("o"));
    node->runAction(animate({frame("a"), frame("b")}, 0.06f));
    // At 0.025 s a step, a shows at 0.025 and 0.05, b at 0.075 and 0.1, and the old frame is back
    // from 0.125, as the animation ends at 0.12.
    for (int i = 0; i < 6; ++i) {
        harness.step();
        log += node->frameName();
    }
    EXPECT_EQ(log, "aabboo");
}

}  // namespace
}  // namespace engine
