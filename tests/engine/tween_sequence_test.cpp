/*
 * Builds timelines out of tweens, intervals and callbacks, steps the world to chosen times and
 * compares node values with what the timeline should give there. Callbacks made by note() push
 * their names into the fixture's events list, so one comparison checks both which callbacks ran
 * and in what order. A sequence must be filled before its first step, because later additions are
 * refused. Once a tween is appended, the sequence drives it and the tween's own handle no longer
 * stops it.
 */
#include <gtest/gtest.h>

#include "tests/engine/tween_fixture.h"

using engine::Ease;

namespace tween_test {

namespace {

class TweenSequence : public TweenFixture {
  protected:
    // A callback that notes its name.
    std::function<void()> note(std::string name) {
        // The name is captured by value because the callback runs long after note() has returned.
        return [this, name] { events.push_back(name); };
    }
    // Linear ease keeps the expected values simple: half the time gives half the distance. The
    // default ease would give 75 of 100 at half time.
    engine::TweenHandle moveX(engine::Node* n, float x, float seconds) {
        return tweens.moveX(n, x, seconds).ease(Ease::Linear);
    }
};

using Events = std::vector<std::string>;

}  // namespace

// The timeline is x from 0 to 1 s with y joined at the same start, a gap until 1.5 s, the callback
// there, then scale from 1.5 to 2.5 s.
TEST_F(TweenSequence, AppendJoinIntervalAndCallbackTiming) {
    double calledAt = -1;
    tweens.sequence()
        .append(moveX(node, 100, 1))
        .join(tweens.moveY(node, 50, 0.5f).ease(Ease::Linear))
        .appendInterval(0.5f)
        .appendCallback([&] { calledAt = world.time().time; })
        .append(tweens.scale(node, 2.0f, 1).ease(Ease::Linear))
        .onComplete(note("done"));
    EXPECT_EQ(tweens.count(), 1u);  // the tweens in it do not run on their own
    runFor(0.5);
    EXPECT_NEAR(node->position().x, 50, 1e-3);
    EXPECT_NEAR(node->position().y, 50, 1e-3);
    runFor(0.75);
    EXPECT_EQ(node->position().x, 100);
    EXPECT_EQ(node->scale().x, 1);  // the interval
    // Only 1.25 s have passed, so calledAt still holds its initial -1.
    EXPECT_LT(calledAt, 0);
    runFor(0.25);
    EXPECT_NEAR(calledAt, 1.5, 1e-3);
    runFor(0.5);
    // At 2.0 s the scale tween is halfway from 1 to 2.
    EXPECT_NEAR(node->scale().x, 1.5, 1e-3);
    EXPECT_TRUE(events.empty());
    runFor(0.5);
    EXPECT_EQ(node->scale().x, 2);
    EXPECT_EQ(events, Events{"done"});
    EXPECT_EQ(tweens.count(), 0u);
}

// The second tween must read its start when its turn comes: 100 to 0 is at 50 after half its time.
// A start read at creation would be 0, and x would stay at 0.
TEST_F(TweenSequence, ChildrenTakeTheirStartValuesWhenReached) {
    tweens.sequence().append(moveX(node, 100, 0.5f)).append(moveX(node, 0, 0.5f));
    runFor(0.75);
    EXPECT_NEAR(node->position().x, 50, 1e-3);
}

// The child's delay takes up timeline time before its movement: waiting until 0.5 s, moving until
// 1 s, and only then the callback.
TEST_F(TweenSequence, ChildDelayCountsInTheTimeline) {
    tweens.sequence().append(moveX(node, 100, 0.5f).delay(0.5f)).appendCallback(note("after"));
    runFor(0.5);
    EXPECT_NEAR(node->position().x, 0, 1e-3);
    runFor(0.25);
    EXPECT_NEAR(node->position().x, 50, 1e-3);
    EXPECT_TRUE(events.empty());
    runFor(0.25);
    EXPECT_EQ(events, Events{"after"});
}

// Inserted items are placed from the sequence's start, not after the last append. At 0.75 s x is
// at 75, while y, begun at 0.5 s, is halfway through its own 0.5 s.
TEST_F(TweenSequence, InsertPlacesAtAnAbsoluteTime) {
    tweens.sequence()
        .append(moveX(node, 100, 1))
        .insert(0.5f, tweens.moveY(node, 100, 0.5f).ease(Ease::Linear))
        .insertCallback(0.25f, note("quarter"));
    runFor(0.2);
    EXPECT_TRUE(events.empty());
    runFor(0.05);
    EXPECT_EQ(events, Events{"quarter"});
    runFor(0.5);
    EXPECT_NEAR(node->position().x, 75, 1e-3);
    EXPECT_NEAR(node->position().y, 50, 1e-3);
}

TEST_F(TweenSequence, CallbacksAtTheStartAndAnEmptySequenceEndAtTheFirstStep) {
    tweens.sequence().appendCallback(note("first")).onComplete(note("done"));
    tweens.sequence().onComplete(note("empty done"));
    runFrames(1);
    // The extra parentheses keep the commas in the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(events, (Events{"first", "done", "empty done"}));
}

// Completing at 0.5 s ends the half-done move, runs the pending callback and plays the untouched
// scale to its end. The onKill callbacks come after every completion, the child's before the
// sequence's.
TEST_F(TweenSequence, CompleteRunsWhatIsLeftInTimelineOrder) {
    auto seq = tweens.sequence()
                   .append(moveX(node, 100, 1).onComplete(note("x done")).onKill(note("x kill")))
                   .appendCallback(note("callback"))
                   .append(tweens.scale(node, 2.0f, 1).onComplete(note("scale done")))
                   .onComplete(note("complete"))
                   .onKill(note("kill"));
    runFor(0.5);
    seq.complete();
    EXPECT_EQ(node->position().x, 100);
    EXPECT_EQ(node->scale().x, 2);
    EXPECT_EQ(events, (Events{"x done", "callback", "scale done", "complete", "x kill", "kill"}));
    EXPECT_FALSE(seq.isActive());
}

// Killing halfway leaves x at 50 and the unreached scale at 1. The onKill callbacks of child and
// sequence run, but no completion or pending callback does, even after 2 more seconds.
TEST_F(TweenSequence, KillStopsEverythingWhereItIs) {
    auto x = moveX(node, 100, 1).onKill(note("x kill")).onComplete(note("x done"));
    auto seq = tweens.sequence()
                   .append(x)
                   .append(tweens.scale(node, 2.0f, 1))
                   .appendCallback(note("callback"))
                   .onComplete(note("complete"))
                   .onKill(note("kill"));
    runFor(0.5);
    seq.kill();
    runFor(2);
    EXPECT_NEAR(node->position().x, 50, 1e-3);
    EXPECT_EQ(node->scale().x, 1);
    EXPECT_EQ(events, (Events{"x kill", "kill"}));
    EXPECT_FALSE(x.isActive());
}

// Killing or completing the child's own handle has no effect, so x is still on its line at 0.5 s:
// 50, not 25 from a kill or 100 from a completion.
TEST_F(TweenSequence, ChildrenAreControlledOnlyThroughTheirSequence) {
    auto x = moveX(node, 100, 1);
    tweens.sequence().append(x);
    runFor(0.25);
    x.kill();
    x.complete();
    EXPECT_TRUE(x.isActive());
    runFor(0.25);
    EXPECT_NEAR(node->position().x, 50, 1e-3);
}

// Each refusal leaves a message in the log and the sequence unchanged. The cases are a started
// tween, one owned by another sequence, the sequence itself, a dead handle, and additions after
// the first step.
TEST_F(TweenSequence, RefusesWhatItCannotPlay) {
    auto running = moveX(node, 100, 1);
    runFrames(1);
    auto seq = tweens.sequence();
    seq.append(running);
    EXPECT_TRUE(log.contains("it has already started"));
    auto twice = tweens.moveY(node, 100, 1);
    seq.append(twice);
    tweens.sequence().append(twice);
    EXPECT_TRUE(log.contains("already belongs to a sequence"));
    seq.append(seq);
    EXPECT_TRUE(log.contains("the sequence is part of it"));
    seq.append(engine::TweenHandle{});
    EXPECT_TRUE(log.contains("it is dead"));
    // This frame starts seq, which holds the tween accepted above, so the next two additions come
    // too late.
    runFrames(1);
    seq.append(tweens.scale(node, 2.0f, 1));
    seq.appendCallback(note("late"));
    EXPECT_TRUE(log.contains("the sequence has already started"));
    runFor(1);
    EXPECT_EQ(node->position().x, 100);  // the refused tween ran on its own
    EXPECT_TRUE(events.empty());
}

// The second loop puts x back to 0 instead of reading a new start of 100, so 1.25 s gives 25. The
// inner callback runs once per loop, onComplete once after the last.
TEST_F(TweenSequence, LoopsRestartTheChildrenFromTheirStartValues) {
    int calls = 0;
    tweens.sequence()
        .append(moveX(node, 100, 1))
        .appendCallback([&] { ++calls; })
        .setLoops(2)
        .onComplete(note("done"));
    runFor(1.25);
    EXPECT_NEAR(node->position().x, 25, 1e-3);
    EXPECT_EQ(calls, 1);
    runFor(0.75);
    EXPECT_EQ(node->position().x, 100);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(events, Events{"done"});
}

// The dead child's second stays in the timeline: the next move still runs from 1 to 2 s and is at
// 50 at 1.5 s. The child's onKill does not run.
TEST_F(TweenSequence, AChildWhoseTargetDiesDropsOutAndTheRestPlays) {
    auto* other = world.createNode("other");
    tweens.sequence()
        .append(moveX(other, 100, 1).onKill(note("other kill")))
        .append(moveX(node, 100, 1))
        .onComplete(note("done"));
    runFor(0.5);
    world.destroyImmediate(other);
    runFor(1.0);
    EXPECT_NEAR(node->position().x, 50, 1e-3);
    runFor(0.5);
    EXPECT_EQ(events, Events{"done"});
}

// The sequence is bound to node although its child moves other. Destroying node stops the child at
// 50 without running either onKill.
TEST_F(TweenSequence, ASequenceWithATargetDiesSilentlyWithIt) {
    auto* other = world.createNode("other");
    auto seq = tweens.sequence(node)
                   .append(moveX(other, 100, 1).onKill(note("child kill")))
                   .onKill(note("kill"));
    runFor(0.5);
    world.destroyImmediate(node);
    runFor(1);
    EXPECT_NEAR(other->position().x, 50, 1e-3);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(seq.isActive());
    tweens.sequence(other).append(moveX(other, 0, 1));
    // The sequence and its child share this target but count as one, since the child is not killed
    // separately.
    EXPECT_EQ(tweens.kill(other), 1);
}

// The inner sequence occupies 0.5 to 1.5 s of the outer one. At its end the inner callback runs
// before the outer callback that follows it.
TEST_F(TweenSequence, SequencesNest) {
    auto inner = tweens.sequence().append(moveX(node, 100, 1)).appendCallback(note("inner"));
    tweens.sequence()
        .append(tweens.scale(node, 2.0f, 0.5f))
        .append(inner)
        .appendCallback(note("outer"))
        .onComplete(note("done"));
    runFor(1.0);
    EXPECT_NEAR(node->position().x, 50, 1e-3);
    runFor(0.5);
    EXPECT_EQ(events, (Events{"inner", "outer", "done"}));
}

TEST_F(TweenSequence, ACallbackMayKillItsOwnSequence) {
    // The callback is stored before the finished sequence can be assigned, so it holds a shared
    // pointer and reads the handle through it when it runs.
    auto seq = std::make_shared<engine::Sequence>();
    *seq = tweens.sequence()
               .append(moveX(node, 100, 0.5f))
               .appendCallback([seq] { seq->kill(); })
               .append(tweens.moveY(node, 100, 0.5f))
               .onKill(note("kill"));
    runFor(1);
    EXPECT_EQ(node->position().x, 100);
    // The kill takes effect inside the same step, so the move after the callback does not begin.
    EXPECT_EQ(node->position().y, 0);
    EXPECT_EQ(events, Events{"kill"});
}

// With timeScale at 0 the world still steps, and setUpdate(true) lets the sequence advance on
// unscaled time.
TEST_F(TweenSequence, UnscaledSequenceRunsWhilePaused) {
    tweens.sequence().append(moveX(node, 100, 1)).setUpdate(true);
    world.time().timeScale = 0;
    runFor(0.5);
    EXPECT_NEAR(node->position().x, 50, 1e-3);
}

}  // namespace tween_test
