/*
 * Checks a component that writes the next of its texts into a label each time the button on the
 * same node is tapped, and that logs a message when that node has no Button.
 */
#include "game/frontend/demo_button.h"

#include <gtest/gtest.h>

#include "engine/input/event_system.h"
#include "engine/ui/button.h"
#include "tests/engine/render/scene_fixture.h"

namespace {

using namespace engine;

TEST(DemoButton, EachTapShowsTheNextText) {
    render_test::SceneFixture f;
    Node* c = f.canvas();
    Node* label = f.text(c, "label", {0, 200, 400, 60}, "start");
    Node* button = f.rect(c, "button", {0, 0, 200, 80});
    button->add<Button>();
    auto* demo = button->add<game::DemoButton>();
    demo->label = label;
    demo->texts = {"一", "二"};
    f.world.step(0.02f);
    auto tap = [&] {
        f.world.events().pointerDown({0, 0});
        f.world.events().pointerUp({0, 0});
    };
    tap();
    EXPECT_EQ(label->get<Text>()->value, "一");
    // With two texts the third tap wraps round to the first one, while taps() keeps counting up to
    // 3.
    tap();
    tap();
    EXPECT_EQ(label->get<Text>()->value, "一");
    EXPECT_EQ(demo->taps(), 3);
}

TEST(DemoButton, WithoutAButtonItSaysSo) {
    render_test::SceneFixture f;
    Node* c = f.canvas();
    f.rect(c, "lonely", {0, 0, 10, 10})->add<game::DemoButton>();
    EXPECT_TRUE(f.log.contains("needs a Button"));
}

}  // namespace
