/*
 * Drives the world's event system with pointer presses, releases and frames, and checks which node
 * ends up selected and which selection events it receives. The fixture puts pictures on a canvas,
 * and a probe component writes what it is sent into one list owned by the fixture. Tests read that
 * list as a single string, which also empties it, so a later check sees just the events since the
 * previous read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "support/test_game.h"

using engine::Node;
using engine::PointerKind;
using engine::Vec2;

namespace {

// Records the kinds it is sent, by its node's name.
class SelectProbe : public engine::Component {
  public:
    explicit SelectProbe(std::vector<std::string>& seen) : seen_(seen) {}
    // Presses and releases are not accepted here, so they leave no entry in the list even when
    // they hit the picture.
    bool handlesPointer(PointerKind k) const override {
        return k == PointerKind::Select || k == PointerKind::UpdateSelected;
    }
    void onPointer(const engine::PointerEvent& e) override {
        seen_.push_back(node().name() + ":" + engine::toString(e.kind));
    }

  private:
    std::vector<std::string>& seen_;
};

class Selection : public ::testing::Test {
  protected:
    test_support::TestGame game;
    // Bound to `game`, which must stay declared above it because members are initialised in
    // declaration order.
    engine::World& world = game.world();
    std::vector<std::string> seen;
    Node* canvas = nullptr;

    void SetUp() override {
        canvas = world.createNode("Canvas_ui");
        canvas->setSize({1334, 750});
        canvas->add<engine::Canvas>();
    }
    // A picture at x with a probe on it (or, with probeOnParent, on a parent without a picture).
    Node* selectable(const std::string& name, float x, bool probeOnParent = false) {
        Node* holder = world.createNode(name, canvas);
        holder->setPosition(x, 0);
        // The picture sits at the holder's origin, so a press at x still hits it, but the handler
        // has to be found one level up.
        Node* picture = probeOnParent ? world.createNode("picture", holder) : holder;
        picture->add<engine::Image>();
        holder->addComponent(std::make_unique<SelectProbe>(seen));
        // With probeOnParent this is the child, not the named node that carries the probe.
        return picture;
    }
    std::string take() {
        std::string s;
        for (auto& l : seen)
            s += (s.empty() ? "" : " ") + l;
        seen.clear();
        return s;
    }
    void press(Vec2 p) { world.events().pointerDown(p); }
    void release(Vec2 p) { world.events().pointerUp(p); }
};

TEST_F(Selection, ClickSelectsTheNearestSelectHandlerAndUpdatesItEachFrame) {
    selectable("a", -300, true);
    game.frames(1);
    // A press alone selects nothing; the select event comes with the release over the same node.
    press({-300, 0});
    EXPECT_EQ(take(), "");
    release({-300, 0});
    EXPECT_EQ(take(), "a:select");
    EXPECT_EQ(world.events().selected(), world.find("Canvas_ui/a"));
    game.frames(3);
    EXPECT_EQ(take(), "a:update-selected a:update-selected a:update-selected");
}

TEST_F(Selection, ReleaseElsewhereSelectsNothingAndClickingAgainSendsNoSecondSelect) {
    selectable("a", -300);
    selectable("b", 300);
    press({-300, 0});
    // Press and release land on different pictures, so neither counts as clicked.
    release({300, 0});
    EXPECT_EQ(world.events().selected(), nullptr);
    press({-300, 0});
    release({-300, 0});
    press({-300, 0});
    release({-300, 0});
    // No frame runs in this test, hence no update entries; the second click finds "a" already
    // selected.
    EXPECT_EQ(take(), "a:select");
}

TEST_F(Selection, PressingAnotherNodeEndsTheSelectionAndItsUpdates) {
    selectable("a", -300);
    selectable("b", 300);
    press({-300, 0});
    release({-300, 0});
    // The selection ends on the press itself, before the release, and the two frames below add no
    // updates.
    press({0, 0});  // nothing there
    EXPECT_EQ(world.events().selected(), nullptr);
    release({0, 0});
    game.frames(2);
    press({300, 0});
    release({300, 0});
    game.frames(1);
    EXPECT_EQ(take(), "a:select b:select b:update-selected");
}

TEST_F(Selection, InactiveSelectedNodeGetsNoUpdates) {
    Node* a = selectable("a", 0);
    press({0, 0});
    release({0, 0});
    // Drops the "a:select" entry so that the last check sees updates alone.
    take();
    a->setActive(false);
    game.frames(2);
    EXPECT_EQ(take(), "");
}

TEST_F(Selection, TextFieldKeepsTheKeyboardAndIsNotSentSelectWithoutAHandler) {
    // The field gets no probe, so it can become the selected node while the list stays empty.
    Node* field = world.createNode("field", canvas);
    field->add<engine::Image>();
    auto* input = field->add<engine::InputField>();
    game.frames(1);
    press({0, 0});
    release({0, 0});
    EXPECT_TRUE(input->focused());
    EXPECT_EQ(world.events().selected(), field);
    game.frames(1);
    EXPECT_EQ(take(), "");
}

TEST_F(Selection, PointerPositionIsWhereTheLastEventHappened) {
    EXPECT_EQ(world.events().pointerPosition(), (Vec2{0, 0}));
    press({10, 20});
    EXPECT_EQ(world.events().pointerPosition(), (Vec2{10, 20}));
    world.events().pointerMove({-40, 5});
    EXPECT_EQ(world.events().pointerPosition(), (Vec2{-40, 5}));
    release({7, -8});
    EXPECT_EQ(world.events().pointerPosition(), (Vec2{7, -8}));
    world.events().pointerMove({100, 100});  // hovering without a press
    EXPECT_EQ(world.events().pointerPosition(), (Vec2{100, 100}));
}

}  // namespace
