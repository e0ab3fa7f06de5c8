#include <gtest/gtest.h>

#include <string>

#include "engine/app/script.h"
#include "engine/input/tap.h"
#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "game/register_components.h"
#include "support/test_game.h"

namespace {

using test_support::TestGame;

// The in-game buttons a player can reach once the menus have folded away.
const char* const kButtons[] = {"Button_setting", "Button_WheelSurf", "Button_buyhelp",
                                "Button_help",    "openBeibao",       "itemRoot/huiqu",
                                "itemRoot"};

struct Insets {
    const char* name;
    engine::SafeArea area;
};

void PrintTo(const Insets& c, std::ostream* os) {
    *os << c.name;
}

class InGameButtons : public ::testing::TestWithParam<Insets> {};

TEST_P(InGameButtons, KeepClearOfTheSafeArea) {
    const engine::SafeArea a = GetParam().area;
    TestGame::Options o;
    o.contentDir = SLEUTH_CONTENT_DIR;
    o.registerComponents = game::registerComponents;
    TestGame g(o);
    g.platform().setSafeArea(a);
    ASSERT_TRUE(g.runtime().start());
    std::string error;
    auto steps = engine::loadScript(SLEUTH_CONTENT_DIR "/scripts/lib/enter_case.txt", error);
    ASSERT_TRUE(steps) << error;
    ASSERT_TRUE(g.script().run(*steps).ok);
    g.wait(2);  // the menus fold away

    const float left = -667 + a.left, right = 667 - a.right;
    const float bottom = -375 + a.bottom, top = 375 - a.top;
    for (const char* name : kButtons) {
        std::string path = std::string("Canvas_ui/Root/uiPanel/") + name;
        engine::Node* n = g.world().find(path);
        ASSERT_NE(n, nullptr) << path;
        engine::Vec2 s = n->size();
        engine::Rect b = engine::boundsOf(n->worldMatrix(), {-s.x / 2, -s.y / 2, s.x, s.y});
        EXPECT_GE(b.x, left - 0.01f) << name;
        EXPECT_LE(b.x + b.w, right + 0.01f) << name;
        EXPECT_GE(b.y, bottom - 0.01f) << name;
        EXPECT_LE(b.y + b.h, top + 0.01f) << name;
        engine::TapTarget t = engine::tapTargetFor(g.world(), path);
        EXPECT_TRUE(t.ok) << t.problem;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, InGameButtons,
    ::testing::Values(Insets{"none", {}}, Insets{"notch_on_the_left", {80, 0, 0, 0}},
                      Insets{"notch_on_the_right_and_a_home_strip", {0, 0, 90, 30}},
                      Insets{"rounded_corners_all_round", {24, 24, 24, 24}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
