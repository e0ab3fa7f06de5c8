/*
 * Checks that the buttons and captions of the in-game and home screens stay within the part of the
 * display left free by notches, rounded corners and home strips. Each test sets the insets, starts
 * the game on the bundled content, brings the screen to the state where its controls are shown,
 * and measures every listed node with expectInside(). Both suites run over the same set of
 * screens.
 */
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

// Labels and captions drawn beside the buttons, which must stay in view as well.
const char* const kLabels[] = {"Canvas_ui/Root/uiPanel/Button_WheelSurf/Text",
                               "Canvas_ui/Root/itemCaption/root/item(Clone)"};

// The home screen's corner buttons and its start button.
const char* const kHomeButtons[] = {"root/Gold",        "root/voice_btn",     "root/about_btn",
                                    "root/dianZan_btn", "root/reData_btn",    "root/moreList_btn",
                                    "root/wb_btn",      "root/feaceBook_btn", "root/guide_btn",
                                    "root/caseMap_btn", "root/caseGrid_btn",  "start_btn"};

struct Insets {
    const char* name;
    engine::SafeArea area;
};

// Lets the test framework print the case name instead of the raw bytes of the struct. It is found
// through the namespace of Insets, so the two must stay together.
void PrintTo(const Insets& c, std::ostream* os) {
    *os << c.name;
}

// Two separate fixtures let each screen have its own test body while sharing the parameters.
class InGameButtons : public ::testing::TestWithParam<Insets> {};
class HomeButtons : public ::testing::TestWithParam<Insets> {};

// The canvas is 1334 by 750 with its origin in the centre, so the edges lie at 667 and 375 either
// way. A left inset of 80 moves the left limit to -667 + 80 = -587.
void expectInside(engine::World& world, const std::string& path, const engine::SafeArea& a) {
    const float left = -667 + a.left, right = 667 - a.right;
    const float bottom = -375 + a.bottom, top = 375 - a.top;
    engine::Node* n = world.find(path);
    // Ends only this helper, so the caller still measures the remaining paths.
    ASSERT_NE(n, nullptr) << path;
    engine::Vec2 s = n->size();
    // The node's size is laid out around its origin and taken through the world matrix, so scaling
    // by parents counts.
    engine::Rect b = engine::boundsOf(n->worldMatrix(), {-s.x / 2, -s.y / 2, s.x, s.y});
    EXPECT_GE(b.x, left - 0.01f) << path;
    EXPECT_LE(b.x + b.w, right + 0.01f) << path;
    EXPECT_GE(b.y, bottom - 0.01f) << path;
    EXPECT_LE(b.y + b.h, top + 0.01f) << path;
}

TestGame::Options caseContent() {
    TestGame::Options o;
    o.contentDir = SLEUTH_CONTENT_DIR;
    o.registerComponents = game::registerComponents;
    return o;
}

TEST_P(InGameButtons, KeepClearOfTheSafeArea) {
    const engine::SafeArea a = GetParam().area;
    TestGame g(caseContent());
    // Set before the start, so the test covers the layout made at start-up, not insets that change
    // during play.
    g.platform().setSafeArea(a);
    ASSERT_TRUE(g.runtime().start());
    std::string error;
    auto steps = engine::loadScript(SLEUTH_CONTENT_DIR "/scripts/lib/enter_case.txt", error);
    ASSERT_TRUE(steps) << error;
    ASSERT_TRUE(g.script().run(*steps).ok);
    // The desk's key, so that the bar has an item to select and caption.
    for (const char* step : {"tap Canvas_scene/PanelRoot/scene27/btn_1", "wait 0.5",
                             "tap Canvas_scene/PanelRoot/s27_guizi1/bell/click", "wait 0.8",
                             "tap Canvas_scene/PanelRoot/s27_guizi1/drawer/mask/item", "wait 1.5",
                             "tap Canvas_scene/PanelRoot/s27_guizi1/return"}) {
        // Each step needs the panel opened by the one before, so the first failure ends the test.
        auto r = g.script().runLine(step);
        ASSERT_TRUE(r.ok) << r.message;
    }
    g.wait(2);  // the menus fold away
    // Selecting the key brings up the caption listed in kLabels, which could not be found
    // otherwise.
    ASSERT_TRUE(g.tap("Canvas_ui/Root/uiPanel/itemRoot/root/Viewport/root/g1_key").ok);

    for (const char* name : kButtons) {
        std::string path = std::string("Canvas_ui/Root/uiPanel/") + name;
        expectInside(g.world(), path, a);
        // Lying inside the area is not enough; the button must also be reachable by a tap.
        engine::TapTarget t = engine::tapTargetFor(g.world(), path);
        EXPECT_TRUE(t.ok) << t.problem;
    }
    for (const char* path : kLabels)
        expectInside(g.world(), path, a);
}

TEST_P(HomeButtons, KeepClearOfTheSafeArea) {
    const engine::SafeArea a = GetParam().area;
    TestGame g(caseContent());
    g.platform().setSafeArea(a);
    ASSERT_TRUE(g.runtime().start());
    g.wait(1.5f);
    for (const char* name : kHomeButtons)
        expectInside(g.world(), std::string("Canvas_ui/Root/") + name, a);
}

// The first case is the baseline with the full canvas. With 90 on the right and 30 at the bottom
// the limits become 577 and -345.
const auto kScreens =
    ::testing::Values(Insets{"none", {}}, Insets{"notch_on_the_left", {80, 0, 0, 0}},
                      Insets{"notch_on_the_right_and_a_home_strip", {0, 0, 90, 30}},
                      Insets{"rounded_corners_all_round", {24, 24, 24, 24}});
// These names become part of the test names, which allow only letters, digits and underscores and
// must be unique within a suite.
const auto kScreenName = [](const auto& p) { return std::string(p.param.name); };
INSTANTIATE_TEST_SUITE_P(Screens, InGameButtons, kScreens, kScreenName);
INSTANTIATE_TEST_SUITE_P(Screens, HomeButtons, kScreens, kScreenName);

}  // namespace
