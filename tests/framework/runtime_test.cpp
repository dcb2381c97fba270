/*
 * Checks the runtime helpers: text formatting, parameter lookup, creation by class name, pointer
 * bridging, deferred calls, named timers, actions and observer passes. Cases that need frames use
 * a fixture whose note() builds completions that append to events; the harness advances time, and
 * the list is then compared in order. A check before a step therefore tells something different
 * from the same check after it. The last fixture adds an observer list whose pass stays open until
 * a later frame, so changes can be made meanwhile.
 */
#include <thread>

#include "framework/framework_fixture.h"
#include "framework/runtime/delayed_call.h"
#include "framework/runtime/format_text.h"
#include "framework/runtime/observer_support.h"
#include "framework/runtime/parameters.h"
#include "framework/runtime/update_manager.h"
#include "framework/ui/actions.h"
#include "framework/ui/layer.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

class Runtime : public FrameworkTest {
protected:
    // The completion copies the text but holds a bare pointer to the fixture, so it must not
    // outlive the case.
    Completion note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
};

TEST(FormatText, NeverThrowsAndNeverReadsAnArgumentAsAPattern) {
    // The first argument needs more than 32 bits. The second looks like a pattern and must come
    // out unchanged: inserted text is not scanned again.
    EXPECT_EQ(formatText("%2% %1%", 5'000'000'000, "%1%%s"), "%1%%s 5000000000");
    EXPECT_EQ(formatText("%s has %lld, %.2f%%", std::string("Li"), -3, 12.345f), "Li has -3, 12.35%");
    EXPECT_EQ(formatText("%1% and %2%", 1), "1 and ");
    EXPECT_EQ(formatText("%1%", 1, 2), "1");
    for (const char* broken : {"100%", "%", "%|", "%1% %s", "%0%", "%n"}) EXPECT_NO_THROW(formatText(broken, 1));
}

TEST(Parameters, AMissingKeyOrAnotherTypeReadsAsZero) {
    const ParameterMap parameters = {{"flag", true}, {"seat", 1}};
    EXPECT_EQ(getValueInAnyCollection<int>(parameters, "seat"), 1);
    // No conversion takes place: the stored true does not read as 1.
    EXPECT_EQ(getValueInAnyCollection<int>(parameters, "flag"), 0);
    EXPECT_EQ(getValueInAnyCollection<std::string>(parameters, "name"), "");
}

TEST(ClassRegistry, CreatesOnlyKnownClassesOfTheKindAskedFor) {
    EXPECT_EQ(dynamic_class_create<Layer>("Dialog")->get_classname(), "Dialog");
    EXPECT_EQ(dynamic_class_create<Layer>("ButtonItemSprite"), nullptr);
    EXPECT_EQ(dynamic_class_create("Nothing"), nullptr);
}

TEST(RefObjects, EachKindOfPointerKeepsTheOtherAlive) {
    const auto wrapped = refObjectFromSharedPtr(std::make_shared<int>(7));
    EXPECT_EQ(*realRefObject<int>(wrapped), 7);
    EXPECT_EQ(realRefObject<float>(wrapped), nullptr);

    // The reference that make returned is gone after this line, so the node lives through shared
    // alone; the weak reference only watches.
    auto shared = makeSharedFromEngineObject(engine::make<engine::Node>().get());
    const engine::Weak<engine::Node> watch = shared.get();
    EXPECT_TRUE(watch);
    shared.reset();
    EXPECT_FALSE(watch);
}

TEST_F(Runtime, WhatADeferredCallPostsWaitsForTheNextFrame) {
    // Posts another call while the queue is being worked off. That one has to wait for the second
    // step.
    callFunctionAsync([this] { callFunctionAsync(note("inner")); });
    callFunctionAsync(nullptr);
    callFunctionAsync(note("outer"));
    harness.step();
    EXPECT_THAT(events, ElementsAre("outer"));
    harness.step();
    EXPECT_THAT(events, ElementsAre("outer", "inner"));
}

TEST_F(Runtime, NoCallPostedFromAnotherThreadIsLost) {
    constexpr int kCalls = 20'000;
    // A plain int suffices: the posted calls run in drain() and step() on this thread, not on the
    // poster.
    int ran = 0;
    std::jthread poster([&ran] {
        for (int i = 0; i < kCalls; ++i) callFunctionAsync([&ran] { ++ran; });
    });
    for (int i = 0; i < kCalls; ++i) AsyncCallManager::getAsyncCallManager().drain();
    poster.join();
    harness.step();
    EXPECT_EQ(ran, kCalls);
}

TEST(NamedTimers, FireWithTheGatheredTimeAndStartAgain) {
    UpdateManager timers;
    std::vector<float> fired;
    timers.RegisterUpdateFunc(
        "t", [&](float elapsed) { fired.push_back(elapsed); }, 0.5f);
    // The time gathers as 0.2, 0.4, 0.6, fires past 0.5 with the whole 0.6, and starts from zero.
    // Frames 3 and 6 fire; frames 7 and 8 leave 0.4 waiting.
    for (int frame = 0; frame < 8; ++frame) timers.Update(0.2f);
    EXPECT_THAT(fired, ElementsAre(FloatEq(0.6f), FloatEq(0.6f)));

    timers.RegisterUpdateFunc(
        "t", [&](float) { fired.clear(); }, 0.5f);
    // Had the 0.4 been kept, this frame would reach 0.6, fire and clear the list.
    timers.Update(0.2f);
    EXPECT_EQ(fired.size(), 2u) << "registering again restarts the time";
}

TEST(NamedTimers, MayBeChangedFromInsideAPass) {
    UpdateManager timers;
    std::string fired;
    const auto mark = [&fired](char name) { return [&fired, name](float) { fired += name; }; };
    const auto rearrange = [&](float) {
        timers.RegisterUpdateFunc("a", mark('a'), 0);
        timers.UnRegisterUpdateFunc("b");
        timers.RegisterUpdateFunc("c", mark('c'), 0);
    };
    timers.RegisterUpdateFunc("a", rearrange, 0);
    timers.RegisterUpdateFunc("b", mark('b'), 0);
    // In this pass "a" replaces itself, "b" is removed and "c" is added. No letter is written yet,
    // not even b's; the next pass runs the new "a" and "c".
    timers.Update(1);
    EXPECT_EQ(fired, "");
    timers.Update(1);
    EXPECT_EQ(fired, "ac");
}

TEST(NamedTimers, TheLastChangeInAPassCounts) {
    // Inside a pass: (a)dd "t", (r)emove it, or register it with (e)mpty hands.
    const struct {
        bool runningBefore;
        std::string changes;
        bool runsAfter;
    } cases[] = {
        {false, "a", true}, {false, "ar", false}, {false, "ara", true}, {false, "e", false}, {false, "ae", true},
        {true, "r", false}, {true, "ra", true},   {true, "rar", false}, {true, "e", false},  {true, "ea", true},
    };
    // An empty function stops a timer that ran before the pass, but does not cancel an addition
    // waiting from the same pass: "e" ends a running timer, while "ae" on a missing one leaves it
    // running.
    for (const auto& [runningBefore, changes, runsAfter] : cases) {
        UpdateManager timers;
        int runs = 0;
        const UpdateManager::UpdateFunc count = [&runs](float) { ++runs; };
        if (runningBefore) timers.RegisterUpdateFunc("t", count, 0);
        timers.RegisterUpdateFunc(
            "a pass",
            [&, changes = changes](float) {
                for (const char change : changes) {
                    if (change == 'r') timers.UnRegisterUpdateFunc("t");
                    if (change != 'r')
                        timers.RegisterUpdateFunc("t", change == 'a' ? count : UpdateManager::UpdateFunc(), 0);
                }
                timers.UnRegisterUpdateFunc("a pass");
            },
            0);
        timers.Update(1);
        // What "t" did during the changing pass is not judged; the next pass alone decides.
        runs = 0;
        timers.Update(1);
        EXPECT_EQ(runs == 1, runsAfter) << changes << (runningBefore ? " on a running timer" : "");
    }
}

TEST_F(Runtime, ADelayedCallIsDroppedWithItsOwner) {
    auto goneStage = std::make_shared<int>();
    const auto stage = std::make_shared<int>();
    const auto layer = harness.show(engine::make<Layer>());
    const auto goneLayer = engine::make<Layer>();
    layer->addChild(goneLayer);

    ActionDelayCall::schedule(0.2f, note("free"));
    ActionDelayCall::schedule(0.4f, stage, note("stage"));
    ActionDelayCall::schedule(0.4f, goneStage, note("gone stage"));
    layer->afterDelay(0.6f, layer->whileOnStage(note("layer")));
    // The test still holds goneLayer, so its calls are dropped because it left its parent, not
    // because it was destroyed.
    goneLayer->afterDelay(0.6f, note("gone layer"));
    callFunctionAsync(goneLayer->whileOnStage(note("gone layer's callback")));
    goneStage.reset();
    goneLayer->removeFromParent();

    // Long enough for the posted call to have had its frame, too short for the 0.2 second delay:
    // the empty list shows that the posted one was dropped.
    harness.run(0.1f);
    EXPECT_THAT(events, IsEmpty());
    harness.run(2);
    EXPECT_THAT(events, ElementsAre("free", "stage", "layer"));
}

TEST_F(Runtime, ABatchCompletesOnceInTheFrameAfterItsLastTarget) {
    std::vector<Completion> dones;
    const auto keepDone = [&](int, int, const Completion& done) { dones.push_back(done); };
    batchOperationOnTargets(keepDone, std::vector<int>(), note("empty"));
    batchOperationOnTargets(keepDone, std::vector{1, 2}, note("both"));
    // Both completions belong to the second batch, as the empty one has no target to call keepDone
    // for. The later target may finish first; the batch still waits for the other.
    dones[1]();
    harness.step(2);
    dones[0]();
    EXPECT_THAT(events, ElementsAre("empty"));
    harness.step(2);
    EXPECT_THAT(events, ElementsAre("empty", "both"));
}

TEST_F(Runtime, FunctionActionsRunOnceOrEveryTimeAsTheirKindSays) {
    const auto node = harness.show(engine::make<engine::Node>());
    // The asynchronous kind comes first but only posts its call, so its text follows "once" and
    // "each" of the first round. The second round adds "each" alone.
    node->runAction(
        engine::repeat(engine::sequence(ActionCallFunAsynchronous::actionWithFun(note("posted once")),
                                        ActionCallFun::actionWithFun(note("once")),
                                        CallFunctionImmediately::actionWithFunction(note("each")), engine::delay(0.1f)),
                       2));
    harness.run(1);
    EXPECT_THAT(events, ElementsAre("once", "each", "posted once", "each"));
}

TEST_F(Runtime, WaitingActionsActEarlyWhenCancelled) {
    const auto node = harness.show(engine::make<engine::Node>());
    node->runAction(ActionHide::actionWithDuration(1));
    node->runAction(engine::make<MoveBezier>(1, MoveBezier::Curve{{0, 0}, {80, 0}, {0, 80}, {80, 80}}));
    harness.run(0.5f);
    EXPECT_TRUE(node->isVisible());
    // The curve gives start, end and then two control points. Halfway, each control point weighs
    // 3/8, so y = 3/8 * 80 + 3/8 * 80 = 60.
    EXPECT_NEAR(node->position().y, 60, 1);
    // Half of the second is still to come, yet stopping hides the node and puts it at the end of
    // the curve.
    node->stopAllActions();
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->position(), engine::Point(80, 0));
}

TEST_F(Runtime, TheRemoverHoldsAChildThatWasRemovedBeforeIt) {
    const auto parent = harness.show(engine::make<engine::Node>());
    parent->addChild(engine::make<engine::Node>());
    const engine::Weak<engine::Node> child = parent->children().front();
    // lock() hands the action a reference of its own. Once the parent drops the child on the next
    // line, the action alone keeps it until its time is up.
    parent->runAction(ActionRemoveChild::actionWithDuration(0.5f, child.lock()));
    child->removeFromParent();
    harness.run(0.25f);
    EXPECT_TRUE(child);
    harness.run(0.5f);
    EXPECT_FALSE(child);
}

struct Observer {
    std::string name;
};

class Observers : public Runtime {
protected:
    /// A pointer with an ownership of its own, as each call of `makeSharedFromEngineObject` gives.
    static std::shared_ptr<Observer> pointerTo(Observer& observer) { return {std::make_shared<int>(), &observer}; }

    /// Answers who heard it; the pass stays open until the next frame.
    std::string notify(
        const Completion& duringEach = [] {}, Completion completion = nullptr) {
        std::string heard;
        const auto hear = [&](Observer& observer, const Completion& done) {
            heard += observer.name;
            duringEach();
            done();
        };
        list.notifyObserverFunc(0, hear, std::move(completion), 0);
        return heard;
    }

    // The pointers from pointerTo do not own these objects. Declared before the list, they are
    // destroyed after it.
    Observer a{"a"}, b{"b"}, c{"c"};
    ObserverSupport<Observer> list;
};

TEST_F(Observers, ChangesDuringAPassGoByObjectAndInCallOrder) {
    list.addObserver(pointerTo(a));
    notify();
    // A new pointer to the same object is refused, so the address is what counts. An addition that
    // still waits for the end of the pass counts as well, as b shows.
    EXPECT_FALSE(list.addObserver(pointerTo(a)));
    EXPECT_TRUE(list.addObserver(pointerTo(b)));
    EXPECT_FALSE(list.addObserver(pointerTo(b)));
    list.addObserver(pointerTo(c));
    list.removeObserver(pointerTo(c));
    list.removeObserver(pointerTo(a));
    EXPECT_TRUE(list.addObserver(pointerTo(a)));
    harness.step();
    EXPECT_EQ(notify(), "ba");
}

TEST_F(Observers, OneThatIsRemovedMidPassIsSkippedAndThePassStillCompletes) {
    list.addObserver(pointerTo(a));
    list.addObserver(pointerTo(b));
    // The removal happens while a is being told, before b's turn. b never calls its done, yet the
    // pass completes.
    EXPECT_EQ(notify([this] { list.removeObserver(pointerTo(b)); }, note("complete")), "a");
    EXPECT_THAT(events, IsEmpty());
    harness.step();
    EXPECT_THAT(events, ElementsAre("complete"));
}

TEST_F(Observers, ARemovalInTheCompletionDoesNotOvertakeAWaitingAddition) {
    // The completion runs in the next frame, after the addition below was asked for. Both take
    // effect in that order, so nobody is left to hear the second pass.
    notify([] {}, [this] { list.removeObserver(pointerTo(a)); });
    list.addObserver(pointerTo(a));
    harness.step();
    EXPECT_EQ(notify(), "");
}

}  // namespace
}  // namespace Quillmere
