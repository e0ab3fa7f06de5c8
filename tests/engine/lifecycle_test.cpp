/*
 * Checks the order in which a world calls its components, from awake to destroy, along with
 * delayed calls, messages and the fixed tick. The tests build small node trees, drive them with
 * world.step and compare the text that recorders wrote to a journal kept as class state of the
 * world. Reading the journal empties it, so an expectation covers just what happened since the
 * last read. The scene load test at the end makes its own game and runs a whole frame, because the
 * load it asks for happens inside one.
 */
#include <gtest/gtest.h>

#include "support/recorder.h"
#include "support/test_game.h"

using engine::Node;
using test_support::Journal;
using test_support::Recorder;

namespace {

class Lifecycle : public ::testing::Test {
  protected:
    // Must stay declared before world, which is bound to a reference taken from it.
    test_support::TestGame game{test_support::registerTestComponents};
    engine::World& world = game.world();

    // Copies the text before clearing the lines, so a bare call also serves to throw away events
    // that a test does not care about.
    std::string journal() {
        auto s = world.classState<Journal>().joined();
        world.classState<Journal>().lines.clear();
        return s;
    }
    // Detached parent "A" with child "B", each with a recorder.
    std::unique_ptr<Node> pair(bool childActive = true) {
        // Nothing wakes while A is detached, so the tags and B's active flag are in place before
        // the first callback is recorded.
        auto a = world.createDetached("A");
        a->add<Recorder>()->tag = "A";
        Node* b = world.attach(world.createDetached("B"), a.get());
        b->add<Recorder>()->tag = "B";
        b->setActive(childActive);
        return a;
    }
};

TEST_F(Lifecycle, AttachAwakensParentBeforeChildAndStartsBeforeFirstUpdate) {
    world.attach(pair(), nullptr);
    EXPECT_EQ(journal(), "A:awake A:enable B:awake B:enable");
    // Attaching wakes and enables but does not start. Both starts run in this step before either
    // update, so an update can rely on what a neighbour's start has set up.
    world.step(1.0f / 30);
    EXPECT_EQ(journal(), "A:start B:start A:update B:update");
    world.step(1.0f / 30);
    EXPECT_EQ(journal(), "A:update B:update");
}

TEST_F(Lifecycle, InactiveChildWakesOnlyWhenActivated) {
    Node* a = world.attach(pair(false), nullptr);
    world.step(0.1f);
    EXPECT_EQ(journal(), "A:awake A:enable A:start A:update");
    a->find("B")->setActive(true);
    EXPECT_EQ(journal(), "B:awake B:enable");
    // B's start comes before A's update although A has been running since the last step: a frame
    // finishes its pending starts first.
    world.step(0.1f);
    EXPECT_EQ(journal(), "B:start A:update B:update");
}

TEST_F(Lifecycle, ReactivationEnablesWithoutWakingOrStartingAgain) {
    Node* a = world.attach(pair(), nullptr);
    world.step(0.1f);
    journal();
    // Switching off the parent also disables B, whose own flag stays set. That is why switching A
    // on again brings both back without touching B.
    a->setActive(false);
    EXPECT_EQ(journal(), "A:disable B:disable");
    world.step(0.1f);
    EXPECT_EQ(journal(), "");
    a->setActive(true);
    world.step(0.1f);
    EXPECT_EQ(journal(), "A:enable B:enable A:update B:update");
}

// A plain component with nothing to do each frame.
class Idle : public engine::Component {};

TEST_F(Lifecycle, FrameWalksVisitOnlyComponentsWithPerFrameWork) {
    Node* a = world.attach(pair(), nullptr);
    for (int i = 0; i < 5; ++i)
        a->add<Idle>();
    world.step(0.1f);
    EXPECT_EQ(world.updatingCount(), 2u);  // the two recorders, not the idle components
    EXPECT_EQ(world.fixedUpdatingCount(), 2u);
    // The count falls at once, without a step in between.
    a->find("B")->setActive(false);
    EXPECT_EQ(world.updatingCount(), 1u);
    a->find("B")->setActive(true);
    world.step(0.1f);
    EXPECT_EQ(world.updatingCount(), 2u);
}

TEST_F(Lifecycle, AReenabledComponentKeepsItsPlaceInTheWalk) {
    Node* a = world.attach(pair(), nullptr);
    world.step(0.1f);
    journal();
    // Off and on again within one frame: A still updates before B, and its start does not run a
    // second time.
    a->get<Recorder>()->setEnabled(false);
    a->get<Recorder>()->setEnabled(true);
    world.step(0.1f);
    EXPECT_EQ(journal(), "A:disable A:enable A:update B:update");
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    Node* a = world.attach(pair(), nullptr);
    world.step(0.1f);
    journal();
    // The raw pointers dangle once the nodes are gone, so the checks after the step go through
    // references that turn false.
    engine::NodeRef ref(a), child(a->find("B"));
    world.destroy(a);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    world.step(0.1f);
    // Doomed nodes still get this frame's update. Then the whole tree is disabled before any of it
    // is destroyed, parent first both times.
    EXPECT_EQ(journal(), "A:update B:update A:disable B:disable A:destroy B:destroy");
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child);
}

TEST_F(Lifecycle, DestroyImmediateAndNeverActivatedNodes) {
    // B is inactive and never wakes, so it gets neither disable nor destroy, yet its node goes
    // with the parent.
    Node* a = world.attach(pair(false), nullptr);
    engine::NodeRef b(a->find("B"));
    world.destroyImmediate(a);
    EXPECT_EQ(journal(), "A:awake A:enable A:disable A:destroy") << "B was never awake";
    EXPECT_FALSE(b);
}

TEST_F(Lifecycle, ComponentAddedDuringAwakeIsAwakenedAtOnce) {
    auto a = world.createDetached("A");
    auto* r = a->add<Recorder>();
    r->tag = "A";
    // Has to be set before the attach, where awake runs. The recorder then adds a second one,
    // tagged A+, which wakes and is enabled while A is still inside its own awake.
    r->addOnAwake = true;
    world.attach(std::move(a), nullptr);
    EXPECT_EQ(journal(), "A:awake A+:awake A+:enable A:enable");
    world.step(0.1f);
    // Update order is wake order; start order is enable order.
    EXPECT_EQ(journal(), "A+:start A:start A:update A+:update");
}

TEST_F(Lifecycle, DisabledComponentStartsWhenEnabled) {
    Node* n = world.createNode("N");
    auto* r = n->add<Recorder>();
    r->tag = "N";
    r->setEnabled(false);
    // The node is live, so adding the recorder has already woken it; those events are dropped
    // here. What is left to show is that start waits for the first enable.
    journal();
    world.step(0.1f);
    EXPECT_EQ(journal(), "");
    r->setEnabled(true);
    world.step(0.1f);
    EXPECT_EQ(journal(), "N:enable N:start N:update");
}

TEST_F(Lifecycle, FixedTickFollowsScaledTime) {
    Node* n = world.createNode("N");
    auto* r = n->add<Recorder>();
    world.step(0.1f);
    // Five ticks in 0.1 s is one for each 0.02 s of game time. At scale 0 neither ticks nor time
    // advance; at scale 2 the same step covers 0.2 s and adds ten, making 15.
    EXPECT_EQ(r->fixedTicks, 5);
    world.time().timeScale = 0;
    world.step(0.1f);
    EXPECT_EQ(r->fixedTicks, 5);
    EXPECT_NEAR(world.time().time, 0.1, 1e-6);
    world.time().timeScale = 2;
    world.step(0.1f);
    EXPECT_EQ(r->fixedTicks, 15);
}

TEST_F(Lifecycle, InvokeStopsWithItsComponent) {
    Node* n = world.createNode("N");
    auto* r = n->add<Recorder>();
    int once = 0, repeated = 0;
    r->invoke(0.25f, [&] { ++once; });
    // Due at 0.1, 0.2, 0.3, 0.4 and 0.5 s, so the tenth step of 0.05 s brings the fifth call.
    r->invokeRepeating(0.1f, 0.1f, [&] { ++repeated; });
    for (int i = 0; i < 10; ++i)
        world.step(0.05f);  // 0.5 s
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 5);
    r->setEnabled(false);
    r->setEnabled(true);
    for (int i = 0; i < 10; ++i)
        world.step(0.05f);
    EXPECT_EQ(repeated, 5) << "disabling cancels repeating calls";
    r->invoke(0.1f, [&] { ++once; });
    // The node goes at the end of the next step, at 0.05 s, before the call is due at 0.1 s. The
    // four steps run past that time to show it stays silent.
    world.destroy(n);
    for (int i = 0; i < 4; ++i)
        world.step(0.05f);
    EXPECT_EQ(once, 1) << "destroying cancels delayed calls";
}

TEST_F(Lifecycle, InvokeCancelledFromAnotherCall) {
    Node* n = world.createNode("N");
    auto* r = n->add<Recorder>();
    int fired = 0;
    // The returned id is what cancelInvoke takes. The other call fires at 0.1 s and cancels this
    // one while the world is working through its delayed calls.
    int later = r->invoke(0.2f, [&] { ++fired; });
    r->invoke(0.1f, [&] { r->cancelInvoke(later); });
    for (int i = 0; i < 10; ++i)
        world.step(0.05f);
    EXPECT_EQ(fired, 0);
}

TEST_F(Lifecycle, MessagesReachActiveNodesOnly) {
    Node* n = world.createNode("N");
    auto* r = n->add<Recorder>();
    r->tag = "N";
    journal();
    n->sendMessage("Ping", 3);
    // A message that no component handles must pass quietly.
    n->sendMessage("Unknown");
    n->setActive(false);
    journal();
    n->sendMessage("Ping", 4);
    EXPECT_EQ(journal(), "");
    n->setActive(true);
    journal();
    // Sent without an argument, the message still arrives, and the recorder writes ping-1.
    n->sendMessage("Ping");
    EXPECT_EQ(journal(), "N:ping-1");
}

TEST_F(Lifecycle, WorldTeardownDestroysEverything) {
    auto* journalCopy = &world.classState<Journal>();
    (void)journalCopy;
    world.attach(pair(), nullptr);
    journal();
    // The fixture's world goes away after this test; nothing to assert but no crash with callbacks
    // that reach the world during teardown.
    SUCCEED();
}

}  // namespace

namespace {

// Marks its node persistent when first enabled, as the game's singletons do.
class PersistWhenFirstEnabled : public engine::Component {
  public:
    void start() override { world().dontDestroyOnLoad(&node()); }
};

// Made after the frame's starts and updates (a tween's end, an answer), in the frame that loads
// another scene: its first-enable work still runs before the scene goes.
TEST(LifecycleSceneLoad, WhatWasEnabledThisFrameStartsBeforeTheSceneLoad) {
    test_support::TestGame game;
    engine::World& world = game.world();
    ASSERT_TRUE(world.loadSceneNow("first"));
    engine::NodeRef made;
    // Runs late in the frame, after the regular starts. The component it adds therefore has a
    // start pending when the scene load is requested, and the node survives the load only if that
    // start runs first.
    int listener = world.lateFrame.add([&] {
        // Keeps a later frame from making a second node and asking for another load.
        if (made) return;
        made = world.createNode("late");
        made->add<PersistWhenFirstEnabled>();
        world.loadScene("second");
    });
    game.frames(1);
    // The listener refers to a local that is destroyed before the game, so it must not stay
    // registered.
    world.lateFrame.remove(listener);
    EXPECT_EQ(world.sceneName(), "second");
    EXPECT_TRUE(made) << "started, so persistent, before the load";
}

}  // namespace
