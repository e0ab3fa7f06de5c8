/*
 * Checks single tweens: the values they write under each ease, the order of their callbacks, and
 * how they end by time, by complete, by kill or with their target. Two table-driven suites cover
 * ease curves and rotation, and the rest are separate scenarios. Frames last 0.05 s, so a 0.5 s
 * tween takes ten steps, and expected values are worked out at those steps. Callbacks record into
 * the fixture's events list, and the fixture's log is searched for warnings.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/tween_fixture.h"

using engine::Color;
using engine::Ease;
using engine::Vec3;

namespace tween_test {

namespace {

// Selects both the tween that EaseValues creates and the value read() fetches, so the two switches
// must cover the same members.
enum class Property { MoveX, MoveY, Scale, Alpha };

struct EaseCase {
    const char* name;
    Ease ease;
    Property property;
    double time;  // of a 1 s tween
    // The value itself, not the progress. OutQuad at 0.5 has progress 1 - 0.5 * 0.5 = 0.75, so a
    // scale from 1 to 2 gives 1.75 and a move to 100 would give 75.
    float expected;
};

// Ends: move 0 -> 100, scale 1 -> 2, alpha 0 -> 1. Expected values from the ease formulas.
const EaseCase kEaseCases[] = {
    {"linear quarter", Ease::Linear, Property::MoveX, 0.25, 25.0f},
    {"linear half", Ease::Linear, Property::Alpha, 0.5, 0.5f},
    {"out-quad quarter", Ease::OutQuad, Property::MoveX, 0.25, 43.75f},
    {"out-quad half", Ease::OutQuad, Property::Scale, 0.5, 1.75f},
    {"in-quad half", Ease::InQuad, Property::MoveY, 0.5, 25.0f},
    {"in-out-quad quarter", Ease::InOutQuad, Property::MoveX, 0.25, 12.5f},
    {"in-out-quad three quarters", Ease::InOutQuad, Property::MoveY, 0.75, 87.5f},
    {"in-back dips below the start", Ease::InBack, Property::MoveX, 0.25, -6.4137f},
    {"in-back half", Ease::InBack, Property::Scale, 0.5, 0.91230f},
    {"out-back overshoots", Ease::OutBack, Property::MoveY, 0.5, 108.770f},
    {"out-back quarter", Ease::OutBack, Property::Scale, 0.25, 1.81741f},
    {"out-back alpha stays within 1", Ease::OutBack, Property::Alpha, 0.5, 1.0f},
    {"in-back alpha stays above 0", Ease::InBack, Property::Alpha, 0.25, 0.0f},
    {"end is exact", Ease::OutBack, Property::MoveX, 1.0, 100.0f},
};

// Alpha cases differ from the others for the Back eases: the curve leaves the range 0 to 1, a move
// or scale follows it, and alpha is held at the limit.
class EaseValues : public TweenFixture, public ::testing::WithParamInterface<EaseCase> {};

float read(const engine::Node& n, const engine::Image& image, Property p) {
    switch (p) {
        case Property::MoveX:
            return n.position().x;
        case Property::MoveY:
            return n.position().y;
        case Property::Scale:
            return n.scale().x;
        case Property::Alpha:
            return image.color.a;
    }
    // Reached by no listed member; it gives a result on the path that the compiler must assume for
    // other enum values.
    return 0;
}

}  // namespace

TEST_P(EaseValues, AtChosenTimes) {
    const auto& c = GetParam();
    auto* image = node->add<engine::Image>();
    // Alpha has to start at 0 for the table's fade from 0 to 1. The image is added in the other
    // cases too, because read() takes a reference to one.
    image->color.a = 0;
    engine::TweenHandle t;
    switch (c.property) {
        case Property::MoveX:
            t = tweens.moveX(node, 100, 1);
            break;
        case Property::MoveY:
            t = tweens.moveY(node, 100, 1);
            break;
        case Property::Scale:
            t = tweens.scale(node, 2.0f, 1);
            break;
        case Property::Alpha:
            t = tweens.fade(node, 1, 1);
            break;
    }
    // Set after creation but before the first step, so the whole tween runs on the chosen curve.
    t.ease(c.ease);
    runFor(c.time);
    // The tolerance allows for the rounded constants in the table and for time summed from frames.
    EXPECT_NEAR(read(*node, *image, c.property), c.expected, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(Tween, EaseValues, ::testing::ValuesIn(kEaseCases), [](const auto& p) {
    std::string n = p.param.name;
    // GoogleTest accepts only letters, digits and underscores in parameter names, so spaces and
    // hyphens are replaced. The names must still differ afterwards.
    for (auto& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

using TweenBasics = TweenFixture;

TEST_F(TweenBasics, DefaultEaseIsOutQuadAndOtherAxesAreLeftAlone) {
    node->setPosition({5, 7, 9});
    tweens.moveX(node, 105, 1);
    runFor(0.5);
    EXPECT_NEAR(node->position().x, 80, 1e-3);  // 5 + 100 * 0.75
    EXPECT_EQ(node->position().y, 7);
    EXPECT_EQ(node->position().z, 9);
}

// A Vec2 target leaves z at 3. The Vec3 tween then takes z from 3 to 0 and is at 1.5 halfway.
TEST_F(TweenBasics, MoveToVec2KeepsDepthAndVec3MovesAll) {
    node->setPosition({0, 0, 3});
    tweens.move(node, engine::Vec2{10, 20}, 0.5f);
    runFor(0.5);
    EXPECT_EQ(node->position(), (Vec3{10, 20, 3}));
    tweens.move(node, Vec3{0, 0, 0}, 0.5f).ease(Ease::Linear);
    runFor(0.25);
    EXPECT_NEAR(node->position().z, 1.5, 1e-3);
}

// Tweens run in creation order, so the third overwrites the x written by the first in each frame.
// It covers -105 from its start at 5 and is at -47.5 halfway, while y is not disturbed.
TEST_F(TweenBasics, TweensOnDifferentAxesRunTogetherAndTheLaterOneWinsAnAxis) {
    tweens.moveX(node, 100, 1).ease(Ease::Linear);
    tweens.moveY(node, 100, 1).ease(Ease::Linear);
    tweens.moveX(node, -100, 1).ease(Ease::Linear);
    runFor(0.5);
    // The third starts where the first left x in that same frame: 5.
    EXPECT_NEAR(node->position().x, 5 - 105 * 0.5, 1e-3);
    EXPECT_NEAR(node->position().y, 50, 1e-3);
}

struct TurnCase {
    float from, to;
    // Kept in the range that wrapDegrees returns, so 350 to 10 expects 350 + 20 / 4 = 355, and 10
    // to 350 expects 10 - 5 = 5.
    float quarter;  // angle after a quarter of a linear tween, modulo 360
};

class ShorterTurn : public TweenFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ShorterTurn, EachAxisTurnsTheShorterWay) {
    auto c = GetParam();
    // Two axes get the same angles to show that the turn is chosen for each axis and not just for
    // z.
    node->setRotation({c.from, 0, c.from});
    tweens.rotate(node, {c.to, 0, c.to}, 1).ease(Ease::Linear);
    runFor(0.25);
    EXPECT_NEAR(wrapDegrees(node->rotation().z), c.quarter, 1e-3);
    EXPECT_NEAR(wrapDegrees(node->rotation().x), c.quarter, 1e-3);
    runFor(0.75);
    EXPECT_EQ(node->rotation().z, c.to);  // the given angle, not an equivalent one
}

INSTANTIATE_TEST_SUITE_P(Tween, ShorterTurn,
                         ::testing::Values(TurnCase{350, 10, 355},      // +20 across 0
                                           TurnCase{10, 350, 5},        // -20 across 0
                                           TurnCase{0, 270, 337.5f},    // -90 rather than +270
                                           TurnCase{-90, 540, 247.5f},  // 270 to 180: -90
                                           TurnCase{0, 180, 45}),       // a half turn goes up
                         [](const auto& p) {
                             // A minus sign is not allowed in a test name, so -90 becomes minus90.
                             auto name = [](float a) {
                                 return (a < 0 ? "minus" : "") + std::to_string(int(std::abs(a)));
                             };
                             return name(p.param.from) + "_to_" + name(p.param.to);
                         });

// A colour tween works on a text as well as on an image and moves every channel. Halfway, green is
// 0.25 on its way from 0 to 0.5, and alpha is 0.75 on its way from 1 to 0.5.
TEST_F(TweenBasics, ScaleToVec3AndColourOfText) {
    auto* text = node->add<engine::Text>();
    text->color = Color::black();
    tweens.scale(node, Vec3{2, 3, 1}, 0.5f).ease(Ease::Linear);
    tweens.color(node, Color{1, 0.5f, 0, 0.5f}, 0.5f).ease(Ease::Linear);
    runFor(0.25);
    EXPECT_NEAR(node->scale().y, 2, 1e-3);
    EXPECT_NEAR(text->color.g, 0.25, 1e-3);
    EXPECT_NEAR(text->color.a, 0.75, 1e-3);
    runFor(0.25);
    EXPECT_EQ(text->color, (Color{1, 0.5f, 0, 0.5f}));
}

TEST_F(TweenBasics, DelayWaitsAndStartValuesAreTakenWhenItEnds) {
    tweens.moveX(node, 100, 1).delay(0.5f).ease(Ease::Linear);
    runFor(0.25);
    EXPECT_EQ(node->position().x, 0);
    node->setPosition(50, 0);  // moved during the delay: the tween starts from here
    // The first 0.25 s finish the delay, and the other 0.5 s cover half of the way from 50 to 100,
    // giving 75.
    runFor(0.25 + 0.5);
    EXPECT_NEAR(node->position().x, 75, 1e-3);
}

// The last frame runs onUpdate as well, which makes ten updates for 0.5 s. After the end the
// handle is inactive, and further frames repeat no callback.
TEST_F(TweenBasics, NaturalEndRunsUpdateCompleteThenKillAndRemovesTheTween) {
    int updates = 0;
    auto t = tweens.moveX(node, 10, 0.5f)
                 .onUpdate([&] { ++updates; })
                 .onComplete([&] { events.push_back("complete"); })
                 .onKill([&] { events.push_back("kill"); });
    EXPECT_EQ(tweens.count(), 1u);
    runFor(0.45);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(t.isActive());
    runFor(0.05);
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(tweens.count(), 0u);
    EXPECT_EQ(node->position().x, 10);
    runFor(0.5);
    EXPECT_EQ(events.size(), 2u);
}

// Completing at 0.5 s, inside the 1 s delay, still writes the end value and runs both callbacks.
TEST_F(TweenBasics, CompleteJumpsToTheEndEvenDuringTheDelay) {
    auto t = tweens.scale(node, 0.0f, 1)
                 .delay(1)
                 .onComplete([&] { events.push_back("complete"); })
                 .onKill([&] { events.push_back("kill"); });
    runFor(0.5);
    t.complete();
    EXPECT_EQ(node->scale(), (Vec3{0, 0, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(t.isActive());
    // Calls on a finished handle do nothing, so the event count stays at two.
    t.complete();
    t.kill(true);
    t.kill();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TweenBasics, KillStopsWhereItIsAndRunsOnlyOnKill) {
    auto t = tweens.moveX(node, 100, 1)
                 .ease(Ease::Linear)
                 .onComplete([&] { events.push_back("complete"); })
                 .onKill([&] { events.push_back("kill"); });
    runFor(0.25);
    t.kill();
    runFor(1);
    EXPECT_NEAR(node->position().x, 25, 1e-3);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
}

// kill(true) acts like complete(): the end value is written, then onComplete runs, then onKill.
TEST_F(TweenBasics, KillWithCompleteJumpsToTheEndFirst) {
    auto t =
        tweens.moveX(node, 100, 1).onComplete([&] { events.push_back("complete"); }).onKill([&] {
            events.push_back("kill");
        });
    runFor(0.25);
    t.kill(true);
    EXPECT_EQ(node->position().x, 100);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenBasics, DiesSilentlyWithItsTarget) {
    auto t =
        tweens.moveX(node, 100, 1).onComplete([&] { events.push_back("complete"); }).onKill([&] {
            events.push_back("kill");
        });
    auto* other = world.createNode("other");
    auto kept = tweens.moveX(other, 100, 1);
    runFor(0.25);
    world.destroy(node);
    // One frame is enough for the tween to be dropped after destroy(). The remaining count of 1 is
    // the tween on the other node.
    runFor(0.05);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(tweens.count(), 1u);
    t.complete();
    t.kill();
    // Neither the calls on the dead handle nor further frames may run a callback, while the other
    // node's tween goes on to its end.
    runFor(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(other->position().x, 100);
}

// The first tween ends in the first frame, and its callback destroys node before the second tween
// gets its turn. The second must therefore be skipped within the update already under way.
TEST_F(TweenBasics, DestroyingTheTargetFromACallbackDropsItsLaterTweens) {
    auto* other = world.createNode("other");
    tweens.moveX(other, 1, 0.05f).onComplete([&] { world.destroyImmediate(node); });
    tweens.moveX(node, 100, 1).onUpdate([&] { events.push_back("moved"); });
    runFrames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenBasics, KillByTargetLeavesOtherNodesTweens) {
    auto* other = world.createNode("other");
    tweens.moveX(node, 100, 1).onKill([&] { events.push_back("x"); });
    tweens.scale(node, 2.0f, 1).onComplete([&] { events.push_back("scale complete"); });
    tweens.moveX(other, 100, 1);
    runFor(0.25);
    // Returns how many tweens were killed. Passing true completes them first, in creation order,
    // so scale reaches 2; a second call finds none left.
    EXPECT_EQ(tweens.kill(node, true), 2);
    EXPECT_EQ(node->scale().x, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"x", "scale complete"}));
    EXPECT_EQ(tweens.count(), 1u);
    EXPECT_EQ(tweens.kill(node), 0);
}

// During the 0.5 s pause the scaled tween stays at 25 while the unscaled one goes from 25 to 75.
// After the pause the scaled one resumes from where it stood, without a jump.
TEST_F(TweenBasics, TimeScaleZeroStopsScaledTweensOnly) {
    auto* menu = world.createNode("menu");
    tweens.moveX(node, 100, 1).ease(Ease::Linear);
    tweens.moveX(menu, 100, 1).ease(Ease::Linear).setUpdate(true);
    runFor(0.25);
    world.time().timeScale = 0;
    runFor(0.5);
    EXPECT_NEAR(node->position().x, 25, 1e-3);
    EXPECT_NEAR(menu->position().x, 75, 1e-3);
    world.time().timeScale = 1;
    runFor(0.25);
    EXPECT_NEAR(node->position().x, 50, 1e-3);
}

// Both 1.25 s and 2.25 s lie a quarter into a loop and give 25. onComplete waits for the third
// loop to end.
TEST_F(TweenBasics, LoopsRestartFromTheStartValues) {
    int completes = 0;
    tweens.moveX(node, 100, 1).ease(Ease::Linear).setLoops(3).onComplete([&] { ++completes; });
    runFor(1.25);
    EXPECT_NEAR(node->position().x, 25, 1e-3);
    runFor(1.0);
    EXPECT_NEAR(node->position().x, 25, 1e-3);
    EXPECT_EQ(completes, 0);
    runFor(0.75);
    EXPECT_EQ(node->position().x, 100);
    EXPECT_EQ(completes, 1);
}

// With -1 loops there is no natural end, so complete() finishes the current loop at 100 and ends
// the tween.
TEST_F(TweenBasics, EndlessLoopsCompleteAtTheEndOfTheCurrentLoop) {
    auto t = tweens.moveX(node, 100, 1).setLoops(-1);
    runFor(5.5);
    EXPECT_TRUE(t.isActive());
    t.complete();
    EXPECT_EQ(node->position().x, 100);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenBasics, ZeroDurationEndsAtItsFirstStep) {
    tweens.scale(node, 3.0f, 0).onComplete([&] { events.push_back("done"); });
    runFrames(1);
    EXPECT_EQ(node->scale().x, 3);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenBasics, CallbacksMayChainKillAndCreateTweensWhileUpdating) {
    // Declared before the callback that uses it and captured by reference, so the callback sees
    // the handle assigned further down.
    engine::TweenHandle later;
    tweens.moveX(node, 100, 0.1f).onComplete([&] {
        events.push_back("first done");
        // Created by a callback: starts counting in the next frame.
        tweens.moveY(node, 100, 0.1f).ease(Ease::Linear).onComplete([&] {
            events.push_back("second done");
        });
        // Kills a tween that comes later in the same update, so it must not move in this frame.
        later.kill();
    });
    later = tweens.scale(node, 5.0f, 1).onKill([&] { events.push_back("later killed"); });
    // The callback needs the handle of its own tween, which exists only after the chain returns,
    // so both share it through a pointer.
    auto self = std::make_shared<engine::TweenHandle>();
    *self = tweens.moveZ(node, 10, 1).onUpdate([self] { self->kill(); });
    runFor(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"first done", "later killed"}));
    EXPECT_LT(node->scale().x, 5);
    EXPECT_FALSE(self->isActive());
    EXPECT_NEAR(node->position().z, 10 * (1 - 0.95 * 0.95), 1e-3);  // moved once, then killed
    // The y tween was created in the frame that just ran and has not moved yet. One more frame
    // covers half of its 0.1 s.
    EXPECT_EQ(node->position().y, 0);
    runFor(0.05);
    EXPECT_NEAR(node->position().y, 50, 1e-3);
    runFor(0.05);
    EXPECT_EQ(events.back(), "second done");
    EXPECT_EQ(tweens.count(), 0u);
}

// Tweens step after component updates within a frame, so one made in update() already moves by
// 0.05 of 100, which is 5.
TEST_F(TweenBasics, TweenCreatedDuringAComponentUpdateMovesInThatFrame) {
    struct Starter : engine::Component {
        void update(float) override {
            if (!started) world().tweens().moveX(&node(), 100, 1).ease(Ease::Linear);
            started = true;
        }
        bool started = false;
    };
    node->add<Starter>();
    runFrames(1);
    EXPECT_NEAR(node->position().x, 5, 1e-3);
}

// Without an image or text the fade changes nothing visible, but it still lasts 0.5 s and runs
// onComplete, so code waiting for it goes on.
TEST_F(TweenBasics, FadeWithoutAGraphicKeepsTimeAndSaysSo) {
    auto t = tweens.fade(node, 0, 0.5f).onComplete([&] { events.push_back("done"); });
    EXPECT_TRUE(log.contains("has no image or text"));
    runFor(0.5);
    EXPECT_EQ(events.size(), 1u);
}

// A null target logs a message and returns a handle that accepts chained calls and ignores them,
// so callers need no check.
TEST_F(TweenBasics, NoTargetGivesADeadHandle) {
    auto t = tweens.moveX(nullptr, 1, 1).onComplete([&] { events.push_back("never"); });
    EXPECT_TRUE(log.contains("moveX without a target"));
    EXPECT_FALSE(t.isActive());
    t.complete();
    EXPECT_FALSE(engine::TweenHandle{}.isActive());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenBasics, ValueTweenFeedsItsSetter) {
    float seen = -1;
    tweens.value(10, 20, 1, [&](float v) { seen = v; }).ease(Ease::Linear);
    runFor(0.5);
    EXPECT_NEAR(seen, 15, 1e-3);
}

// No frame runs before killAll(), so even the empty sequence is still alive and gets its onKill,
// after the tween created earlier.
TEST_F(TweenBasics, KillAllRunsEveryOnKill) {
    tweens.moveX(node, 1, 1).onKill([&] { events.push_back("a"); });
    tweens.sequence().onKill([&] { events.push_back("b"); });
    tweens.killAll();
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(tweens.count(), 0u);
}

}  // namespace tween_test
