/*
 * Runs the timer service inside a real game loop: a test starts timers, steps frames, and compares
 * what the callbacks recorded by id, clock and user data. The fixture owns the game and looks the
 * service up in its world, so each test begins with fresh ids and no timers. The cases cover id
 * numbering, due times, cancelling from outside and from within a callback, and the order of
 * expiries inside one tick. Callbacks run while frames are stepped, so nothing is recorded between
 * addTimer and the next frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/m_task.h"
#include "game/core/timer_manager.h"
#include "game/register_components.h"
#include "support/recorder.h"
#include "support/test_game.h"

using engine::MessageArg;
using game::timerManager;

namespace {

void registerAll(engine::ComponentRegistry& r) {
    game::registerComponents(r);
    test_support::registerTestComponents(r);
}

struct Call {
    int id;
    double clock;
    MessageArg userdata;
};

class Timers : public ::testing::Test {
  protected:
    // world and timers are references taken from game, so game has to stay declared before them.
    test_support::TestGame game{registerAll};
    engine::World& world = game.world();
    timerManager& timers = timerManager::GetInstance(world);
    std::vector<Call> calls;

    // The callback writes into this fixture's calls and stamps each entry with the game clock at
    // the moment of the call, so it must not run after the fixture is gone.
    game::TimerCallback record() {
        return [this](int id, const MessageArg& data) {
            calls.push_back({id, world.time().time, data});
        };
    }
    double clock() const { return world.time().time; }
    // Steps frames until the game clock has moved on by `seconds`.
    void run(double seconds) {
        double until = clock() + seconds;
        // The tolerance keeps rounding in the clock from costing an extra frame. The loop ends
        // only if the clock moves, so while timeScale is 0 a test has to step frames by count
        // instead.
        while (clock() < until - 1e-9)
            game.frames(1);
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (auto& c : calls)
            out.push_back(c.id);
        return out;
    }
};

TEST_F(Timers, IdsStartAtOneAreSharedByAllTimersAndNeverReused) {
    int a = timers.addTimer(0, record());
    int b = timers.addTimer(5, 1, record());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    game.frames(2);
    EXPECT_EQ(ids(), std::vector<int>{1});
    timers.cancelTimer(b);
    EXPECT_EQ(timers.addTimer(1, record()), 3) << "ids of finished and cancelled timers stay used";
    // Timer 1 has finished and timer 2 is cancelled, which leaves just timer 3.
    EXPECT_EQ(game::mTask::runningCount(world), 1u);
}

TEST_F(Timers, ServiceAndIdsLiveOnAcrossSceneLoads) {
    ASSERT_TRUE(world.loadSceneNow("first"));
    int before = timers.addTimer(0.5f, 0.5f, record());
    world.loadScene("second");
    // loadScene only asks for the load; the new scene is in place after this frame.
    game.frames(1);
    ASSERT_EQ(world.sceneName(), "second");
    EXPECT_EQ(&timerManager::GetInstance(world), &timers) << "persistent, not made again";
    EXPECT_GT(timers.addTimer(1, record()), before);
    run(1.05);
    // The repeating timer is due 0.5 s and 1 s after its start. The one-shot is due 1 s after a
    // start that came a frame later, so its call is last.
    EXPECT_EQ(ids(), (std::vector<int>{before, before, before + 1}));
}

TEST_F(Timers, EachWorldHandsOutItsOwnIdsFromOne) {
    timers.addTimer(1, record());
    // A second world alive beside the first shows that the id counter belongs to the world and not
    // to the process.
    test_support::TestGame other{registerAll};
    EXPECT_EQ(timerManager::GetInstance(other.world()).addTimer(1, record()), 1);
}

TEST_F(Timers, RepeatingTimerFiresOnItsDueTimesWithTheSameIdAndNoUserData) {
    double t0 = clock();
    int id = timers.addTimer(2, 1, record());
    run(5.5);
    // Delay 2 and interval 1 give due times of 2, 3, 4 and 5 s, so 5.5 s hold four calls.
    ASSERT_EQ(calls.size(), 4u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].id, id);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(calls[i].userdata));
        double due = t0 + 2 + double(i);
        EXPECT_GE(calls[i].clock, due - 1e-6);
        // A call may come late by up to one tick and one frame. The bound is the same for each
        // call, so lateness must not add up from one expiry to the next.
        EXPECT_LT(calls[i].clock, due + game.world().time().fixedDeltaTime + 1.0 / 30);
    }
}

TEST_F(Timers, RepeatingTimerKeepsItsCadenceFromDueTimesNotFromWhenItFired) {
    // Frames of 1/30 s make each expiry of a 0.11 s timer late; counting from the late firing
    // would lose a sixth of the calls over ten seconds.
    timers.addTimer(0.11f, 0.11f, record());
    run(10.0);
    // 10 / 0.11 is 90.9, which makes 90 calls; the margin of one allows for where the last frame
    // falls.
    EXPECT_NEAR(double(calls.size()), 90, 1);
}

TEST_F(Timers, OneShotFiresOnceWithItsUserDataAndDelayZeroWaitsForTheNextTick) {
    timers.addTimer(0, record(), MessageArg(7));
    EXPECT_TRUE(calls.empty()) << "never at once";
    game.frames(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(engine::argInt(calls[0].userdata), 7);
    game.frames(30);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(game::mTask::runningCount(world), 0u);
}

TEST_F(Timers, CancellingUnknownFinishedOrNoTimerDoesNothing) {
    int a = timers.addTimer(0, record());
    int b = timers.addTimer(0.5f, record());
    game.frames(1);
    // 0 and -3 are never handed out, a has already fired, and 999 has not been given to a timer.
    // None of them may disturb b.
    for (int id : {0, -3, a, 999})
        timers.cancelTimer(id);
    run(0.6);
    EXPECT_EQ(ids(), (std::vector<int>{a, b}));
}

TEST_F(Timers, RepeatingTimerThatCancelsItselfIsNotCalledAgain) {
    // Captured by reference because the id is known only once addTimer returns, which is before
    // the callback can run.
    int self = 0;
    self = timers.addTimer(0.1f, 0.1f, [&](int id, const MessageArg&) {
        calls.push_back({id, clock(), {}});
        timers.cancelTimer(self);
    });
    int other = timers.addTimer(0.1f, 0.1f, record());
    run(0.55);
    auto fired = ids();
    EXPECT_EQ(std::count(fired.begin(), fired.end(), self), 1);
    // Due at 0.1, 0.2, 0.3, 0.4 and 0.5 s, so five calls fit into 0.55 s.
    EXPECT_EQ(std::count(fired.begin(), fired.end(), other), 5);
}

TEST_F(Timers, OneShotThatCancelsItselfLeavesTheOthersRunning) {
    int first = timers.addTimer(0.2f, record());
    int self = 0;
    self = timers.addTimer(0.2f, [&](int id, const MessageArg&) {
        calls.push_back({id, clock(), {}});
        timers.cancelTimer(self);  // before its own stop: the second removal changes nothing
    });
    int last = timers.addTimer(0.2f, 0.2f, record());
    run(0.45);
    // All three expire at 0.2 s and fire in the order they were started; the repeating one comes
    // again at 0.4 s.
    EXPECT_EQ(ids(), (std::vector<int>{first, self, last, last}));
}

// Expiries of A, B and C fall in the same tick; the step tells what A's callback does.
struct SameTickCase {
    const char* name;
    enum { CancelNext, CancelLater, StartDelayZero } step;
    std::vector<std::string> firstTick, secondTick;
};

class SameTick : public Timers, public ::testing::WithParamInterface<SameTickCase> {};

// The walk reads a timer's successor before calling the timer. If A cancels B, the successor
// already read is gone and the walk stops, so C waits for the next tick. If A cancels C, the walk
// still goes on to B and then finds nothing after it. A timer D started by A joins the end, is
// read as C's successor and fires in the same tick.
TEST_P(SameTick, WalkFollowsTheSuccessorReadBeforeEachCall) {
    const SameTickCase& c = GetParam();
    std::vector<std::string> first, second;
    // Callbacks write through this pointer, so moving it between the two frames sorts the names by
    // tick.
    std::vector<std::string>* now = &first;
    int b = 0, cc = 0;
    auto named = [&](std::string n) {
        // n is copied because the parameter is gone by the time the timer fires; now is held by
        // reference so that the later switch is seen.
        return [&, n](int, const MessageArg&) { now->push_back(n); };
    };
    timers.addTimer(0, [&](int, const MessageArg&) {
        now->push_back("A");
        if (c.step == SameTickCase::CancelNext) timers.cancelTimer(b);
        if (c.step == SameTickCase::CancelLater) timers.cancelTimer(cc);
        if (c.step == SameTickCase::StartDelayZero) timers.addTimer(0, named("D"));
    });
    b = timers.addTimer(0, named("B"));
    cc = timers.addTimer(0, named("C"));
    world.time().fixedDeltaTime = 1.0f / 30;  // exactly one tick per frame
    game.frames(1);
    now = &second;
    game.frames(1);
    EXPECT_EQ(first, c.firstTick);
    EXPECT_EQ(second, c.secondTick);
}

INSTANTIATE_TEST_SUITE_P(
    Timers, SameTick,
    ::testing::Values(
        SameTickCase{"CancelledSuccessorEndsTheWalk", SameTickCase::CancelNext, {"A"}, {"C"}},
        SameTickCase{"CancelledLaterTimerIsSkipped", SameTickCase::CancelLater, {"A", "B"}, {}},
        SameTickCase{"TimerStartedInTheWalkFiresInTheSameTick",
                     SameTickCase::StartDelayZero,
                     {"A", "B", "C", "D"},
                     {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Timers, TimeScaleZeroHoldsEveryTimerAndAStallCatchesUpOnePerTick) {
    auto* ticks = world.createNode("ticks")->add<test_support::Recorder>();
    ticks->recordUpdates = false;
    std::vector<int> tickOfCall;
    timers.addTimer(0.1f, 0.1f,
                    [&](int, const MessageArg&) { tickOfCall.push_back(ticks->fixedTicks); });
    timers.addTimer(0.15f, record());
    // Stops short of the first expiry at 0.1 s, so a timer that ignored the pause would fire
    // during the 90 frames.
    run(0.05);
    world.time().timeScale = 0;
    game.frames(90);
    EXPECT_TRUE(tickOfCall.empty());
    EXPECT_TRUE(calls.empty());

    // One frame of half a second of game clock: 25 ticks, five expiries of the repeating timer.
    world.time().timeScale = 15;
    game.frames(1);
    world.time().timeScale = 1;
    EXPECT_EQ(calls.size(), 1u);
    ASSERT_EQ(tickOfCall.size(), 5u);
    // The due times lie 0.1 s, or five ticks, apart, yet the calls come in neighbouring ticks: an
    // overdue timer makes one call per tick until it has caught up.
    for (std::size_t i = 1; i < tickOfCall.size(); ++i)
        EXPECT_EQ(tickOfCall[i], tickOfCall[i - 1] + 1) << "one expiry per tick";
}

}  // namespace
