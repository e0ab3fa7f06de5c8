// Placement and pickup with the real level scene manager and inventory bar in the game scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../level/level_test_support.h"
#include "game/interact/base_guizi.h"

namespace {

using Names = std::vector<std::string>;

class LevelPlay : public ::testing::Test {
  protected:
    // The template is copied into the game's content folder before anything asks for it, and the
    // key and scene 5 are saved before enter(), so the level starts with the key in bar slot 0,
    // which the first test taps.
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::create_directories(fs::path(g.content.path()) / "interact");
        fs::copy_file(fs::path(SLEUTH_TEST_DATA_DIR) / "content/interact/typical.json",
                      fs::path(g.content.path()) / "interact/typical.json");
        g.db().AddItem("g1_key", 1, 1);
        g.saveScene(5);
        g.enter();
        g.ui().isShowSetting = false;
        game::GameManager::statics(g.world()).cur_scene = 5;  // as the shown scene panel sets it
        panel = g.world().instantiate("interact/typical", g.world().find(level_test::kPageRoot));
        ASSERT_NE(panel, nullptr);
        g.game.frames(1);
    }
    void tap(const std::string& below) {
        // The clone is named after the root node in the template, s5_guizi1, not after the file
        // typical.
        auto r = g.game.tap(std::string(level_test::kPageRoot) + "/s5_guizi1(Clone)/" + below);
        ASSERT_TRUE(r.ok) << r.message;
    }
    // Asks the saved inventory and not the bar, so it already turns true while an item is still on
    // its way there.
    bool held(const std::string& item) {
        Names rows = g.db().GetInventory();
        return std::find(rows.begin(), rows.end(), item) != rows.end();
    }

    level_test::LevelGame g;
    engine::Node* panel = nullptr;
};

TEST_F(LevelPlay, TheSelectedItemIsPutAndTheCompletionGivesTheNextOne) {
    ASSERT_TRUE(g.game.tap(g.slotPath(0)).ok);
    ASSERT_NE(g.level().GetSelectOBJ(), nullptr);
    tap("lock/click");

    // No wait separates the tap from these checks: placing the key, consuming it, showing the lid
    // and giving the coin are all done when tap() returns.
    EXPECT_TRUE(panel->find("lock/itemRoot/g1_key")->activeSelf());
    EXPECT_TRUE(g.db().GetPutItemState("g1_key", 1, 5));
    EXPECT_FALSE(held("g1_key"));
    EXPECT_EQ(g.level().GetSelectOBJ(), nullptr);
    EXPECT_TRUE(panel->find("lid")->activeSelf());
    EXPECT_TRUE(g.db().GetOPState("s5_lid", 1, 5, false));
    EXPECT_TRUE(held("g1_coin"));
    EXPECT_EQ(g.ui().itemListName, Names{"g1_coin"});
}

TEST_F(LevelPlay, ATappedItemIsStoredAtOnceAndFliesIntoTheBar) {
    tap("drawer/mask/item");
    EXPECT_TRUE(held("g1_pen")) << "stored before it flies";
    EXPECT_TRUE(g.db().GetGetItemState("g1_pen", 1));
    // The flight ends within this wait; the unused key keeps its place ahead of the pen.
    g.game.wait(1.2f);
    EXPECT_EQ(g.ui().itemListName, (Names{"g1_key", "g1_pen"}));
}

}  // namespace
