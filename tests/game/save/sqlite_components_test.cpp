/*
 * Runs the save components inside a whole test game to check how long they live and when their
 * writes reach the disk. The database object outlasts a scene change while the manager that offers
 * the facade is made anew for each scene. Rows written during a frame become visible to other
 * connections when that frame ends, and they are still there for a second game on the same folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/game_manager.h"
#include "game/register_components.h"
#include "game/save/sqlite_tt.h"
#include "support/test_game.h"
#include "tests/game/save/save_test_support.h"

namespace {

// Follows the database and one manager across a scene change, comparing addresses to show that the
// database is the same object.
TEST(SqlComponents, DatabaseLivesForTheRunAndManagersComeWithScenes) {
    test_support::TestGame g(game::registerComponents);
    auto& w = g.world();
    // Set first because inventory rows are filed under the current case.
    game::GameManager::statics(w).cur_level = 1;
    ASSERT_TRUE(w.loadSceneNow("first"));
    game::SQLiteTT& sql = game::ad_SQL::GetInstance(w);
    EXPECT_EQ(&game::ad_SQL::GetInstance(w), &sql);
    EXPECT_EQ(sql.node().name(), "SQL");
    EXPECT_TRUE(std::filesystem::exists(g.dataDir() + "/infoBD625.db"));

    game::SQLManager& first = game::SQLManager::GetInstance(w);
    first.db().SaveOverGuiZi(1, 12, 0, 0);
    first.db().AddItem("g1_key", 1, 2);
    // This reference turns false when its node is destroyed, where a plain pointer would dangle.
    engine::NodeRef firstNode(&first.node());
    // The load is carried out during the step, so the old scene is still there until then.
    w.loadScene("second");
    w.step(0.1f);
    EXPECT_FALSE(firstNode) << "the facade goes with its scene";
    EXPECT_EQ(game::SQLiteTT::Instance(w), &sql) << "the database stays";
    game::SQLManager& second = game::SQLManager::GetInstance(w);
    EXPECT_EQ(second.db().GetOverGuiZi(1, 12, 0), 0);
    EXPECT_EQ(second.db().GetInventory(), std::vector<std::string>{"g1_key"});
}

TEST(SqlComponents, TheRowsOfOneFrameAreCommittedTogetherWhenItEnds) {
    test_support::TestGame g(game::registerComponents);
    auto& w = g.world();
    game::GameManager::statics(w).cur_level = 1;
    auto& db = game::SQLManager::GetInstance(w).db();
    const std::filesystem::path file = g.dataDir() + "/infoBD625.db";
    // Counts through a connection of its own, which sees committed rows alone.
    auto rows = [&file] { return game::test::query(file, "SELECT name FROM OPINFO").size(); };
    // Ends a frame first, so that rows pending from start-up are not counted with those of the
    // test.
    w.step(0.1f);
    const std::size_t before = rows();

    // The two calls write differently named rows, a sub-goal and an openable list, hence the count
    // of two below.
    db.SaveOverGuiZi(1, 27, 2, 1);
    db.addCanOpenName("10", 27, 1);
    EXPECT_EQ(rows(), before) << "nothing is visible outside before the frame ends";
    w.step(0.1f);
    EXPECT_EQ(rows(), before + 2);
}

TEST(SqlComponents, ProgressSurvivesANewRunOnTheSameDataFolder) {
    test_support::TempFolder dir;
    test_support::TestGame::Options o;
    o.registerComponents = game::registerComponents;
    o.dataDir = dir.str();
    {
        // The block destroys the first game before the second opens the same folder, so the state
        // can come from the file alone.
        test_support::TestGame g(o);
        game::GameManager::statics(g.world()).cur_level = 1;
        game::SQLManager::GetInstance(g.world()).db().ChangeGuiZiState("door", 1, 3, true);
    }
    test_support::TestGame g(o);
    EXPECT_EQ(game::SQLManager::GetInstance(g.world()).db().GetGuiZiState("door", 1, 3), 1);
}

}  // namespace
