/*
 * Checks that the layers of a scrolling map follow its dragged content, and that one map keeps its
 * position in the game prefs while a plain one starts afresh. The tests show a panel by name, drag
 * its garden node through the input script and read x positions back. Keeping a position is
 * checked by destroying the panel and showing it again, and by opening a second session on the
 * same folder.
 */
#include <gtest/gtest.h>

#include "game/core/game_prefs.h"
#include "game/save/re_data.h"
#include "mini_games_test_support.h"
#include "support/temp_dir.h"

namespace {

using mini_games_test::PuzzleSession;
using mini_games_test::PuzzleTest;

// ASSERT needs a void function, so a missing node is reported with EXPECT and its path, and -1 is
// returned instead of dereferencing null.
float xOf(PuzzleSession& s, const std::string& path) {
    engine::Node* n = s.at("Canvas_scene/PanelRoot/" + path);
    EXPECT_NE(n, nullptr) << path;
    return n ? n->position().x : -1;
}

class ScrollingMap : public PuzzleTest {};

// A failed ASSERT leaves only this helper: the calling test goes on and its later checks still
// run.
void drag(PuzzleSession& s, const std::string& map, float dx) {
    auto r = s.game.script().drag("Canvas_scene/PanelRoot/" + map, {dx, 0});
    ASSERT_TRUE(r.ok) << r.message;
}

// Layer widths 100 and 50, content from 200.
TEST_F(ScrollingMap, MapLayersFollowTheScrolledContent) {
    show("map_plain");
    EXPECT_FLOAT_EQ(xOf(*this, "map_plain/garden/map"), 200);
    EXPECT_FLOAT_EQ(xOf(*this, "map_plain/garden/far"), 300);
    EXPECT_FLOAT_EQ(xOf(*this, "map_plain/garden/near"), 500);
    // The content goes to 200 - 500 = -300. Far stays 100 to its right, at -200; near moves twice
    // as fast, to 2 * (-300 + 50) = -500.
    drag(*this, "map_plain/garden", -500);
    EXPECT_FLOAT_EQ(xOf(*this, "map_plain/garden/map"), -300);
    EXPECT_FLOAT_EQ(xOf(*this, "map_plain/garden/far"), -200);
    EXPECT_FLOAT_EQ(xOf(*this, "map_plain/garden/near"), -500);
}

TEST_F(ScrollingMap, APlainMapStartsWhereTheSceneSaysEveryTime) {
    engine::Node* panel = show("map_plain");
    drag(*this, "map_plain/garden", -500);
    world().destroyImmediate(panel);
    show("map_plain");
    EXPECT_FLOAT_EQ(xOf(*this, "map_plain/garden/map"), 200);
    EXPECT_FALSE(game::gamePrefs(world()).hasKey("s16Position"));
}

TEST(ScrollingMapRestart, ComesBackWhereItWasLeftAcrossARebuildAndARestart) {
    test_support::TempFolder dir;
    {
        PuzzleSession first(dir.path().string());
        engine::Node* panel = first.show("map_s16");
        drag(first, "map_s16/garden", -1000);
        EXPECT_FLOAT_EQ(xOf(first, "map_s16/garden/map"), -800);
        first.world().destroyImmediate(panel);
        first.show("map_s16");
        EXPECT_FLOAT_EQ(xOf(first, "map_s16/garden/map"), -800);
        EXPECT_FLOAT_EQ(xOf(first, "map_s16/garden/near"), 2 * (-800 + 50));
        // The panel is still up when this session ends, so the restart below must find the
        // position without the panel being destroyed first.
        first.game.frames(1);
    }
    PuzzleSession restarted(dir.path().string());
    restarted.show("map_s16");
    EXPECT_FLOAT_EQ(xOf(restarted, "map_s16/garden/map"), -800);
    // Left at 0 exactly, it starts again from the scene's start.
    drag(restarted, "map_s16/garden", 800);
    engine::Node* panel = restarted.at("Canvas_scene/PanelRoot/map_s16");
    restarted.world().destroyImmediate(panel);
    restarted.show("map_s16");
    EXPECT_FLOAT_EQ(xOf(restarted, "map_s16/garden/map"), 200);
}

// The panel outlives the reset (a death sequence keeps it for seconds): its going must not write
// back the position the reset deleted.
TEST_F(ScrollingMap, AResetForgetsTheNumberedMapEvenWhileItIsShown) {
    engine::Node* panel = show("map_s16");
    drag(*this, "map_s16/garden", -1000);
    // The position is already stored while the map is shown, so the reset has a key to delete.
    EXPECT_FLOAT_EQ(game::gamePrefs(world()).getFloat("s16Position"), -800);
    game::reData::clearAllData(world());
    game.frames(2);
    world().destroy(panel);
    game.frames(2);
    EXPECT_FALSE(game::gamePrefs(world()).hasKey("s16Position"));
    show("map_s16");
    EXPECT_FLOAT_EQ(xOf(*this, "map_s16/garden/map"), 200);
}

}  // namespace
