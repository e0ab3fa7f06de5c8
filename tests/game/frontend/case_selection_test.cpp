/*
 * Checks the two ways to pick a case from the home screen: the map behind caseMap_btn and the grid
 * behind caseGrid_btn. Unlocks and preferences are written first, then the home scene is loaded
 * and the button tapped, so the panel opens on state that is already in place. After each tap the
 * test waits in game time for the panel or scene change to finish before it looks at nodes.
 * Results are read from shown nodes and labels, and from the current level, gold and flags kept by
 * the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_manager.h"
#include "game/frontend/level_panel.h"
#include "game/save/sql_facade.h"
#include "game/save/sqlite_tt.h"
#include "tests/game/frontend/frontend_test_support.h"

namespace {

using frontend_test::FrontGame;

constexpr const char* kMap = "Canvas_ui/Root/PanelManager";
constexpr const char* kGrid = "Canvas_ui/Root/PanelManager/root";

void unlock(FrontGame& g, std::initializer_list<int> cases) {
    for (int c : cases)
        game::GameManager::UnlockLevel(g.world(), c);
}

// Cases 1 to 6 lie under Content while case 7 hangs directly from the map, so entry(3) ends in
// /Content/3 and entry(7) in /7.
std::string entry(int n) {
    return n == 7 ? std::string(kMap) + "/7" : std::string(kMap) + "/Content/" + std::to_string(n);
}

// One row of the map test: the cases to unlock, then the case expected to carry the Now mark,
// whether Content has shifted, and whether the entry of case 7 shows.
struct MapCase {
    std::vector<int> unlocked;
    int now;
    bool slides;
    bool sevenShown;
};

class CaseMap : public ::testing::TestWithParam<MapCase> {};

TEST_P(CaseMap, MarksThePassedCasesAndTheCurrentOne) {
    const MapCase& c = GetParam();
    FrontGame g;
    for (int n : c.unlocked)
        game::GameManager::UnlockLevel(g.world(), n);
    g.home();
    g.tap("Canvas_ui/Root/root/caseMap_btn");
    g.game.wait(1.2f);
    // With now = 3, entries 1 and 2 must show pass, entry 3 only Now, and entries 4 to 6 neither.
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(g.shown(entry(n) + "/Now"), n == c.now);
        EXPECT_EQ(g.shown(entry(n) + "/pass"), n < c.now);
    }
    EXPECT_EQ(g.shown(entry(7)), c.sevenShown);
    const float x = g.find(std::string(kMap) + "/Content")->position().x;
    EXPECT_FLOAT_EQ(x, c.slides ? -653.0f : 0.0f);
}

// The last row unlocks case 6 alone: it still becomes the current one with 1 to 5 marked as
// passed, but case 7 stays out of sight. The shift of Content is expected from case 5 on.
INSTANTIATE_TEST_SUITE_P(Unlocks, CaseMap,
                         ::testing::Values(MapCase{{}, 1, false, false},
                                           MapCase{{2, 3}, 3, false, true},
                                           MapCase{{2, 3, 4}, 4, false, true},
                                           MapCase{{2, 3, 4, 5}, 5, true, true},
                                           MapCase{{6}, 6, true, false}));

TEST(CaseMapTaps, OnlyTheCurrentCaseEntersAndLockedCaseSevenDoesNothing) {
    FrontGame g;
    unlock(g, {2, 3});
    g.home();
    g.tap("Canvas_ui/Root/root/caseMap_btn");
    g.game.wait(1.2f);
    g.tap(entry(1));
    g.game.wait(0.5f);
    engine::NodeRef box = game::GameManager::statics(g.world()).messageShowObj;
    ASSERT_TRUE(box);
    EXPECT_EQ(frontend_test::textAt(box->find("root/message1")), "Notice");
    EXPECT_EQ(frontend_test::textAt(box->find("root/message")),
              "Only the case marked Now can be entered.");
    EXPECT_EQ(g.world().sceneName(), "home");
    // The notice is taken away directly, so the taps below start without it.
    g.world().destroyImmediate(box.get());

    // Showing the Now mark is not enough to enter case 7: the tap must leave the current level at
    // 1.
    EXPECT_TRUE(g.shown(entry(7) + "/Now"));
    g.tap(entry(7));
    g.game.wait(0.2f);
    EXPECT_EQ(game::GameManager::GetCurLevel(g.world()), 1) << "case 7 is locked";

    g.tap(entry(3));
    g.game.wait(0.1f);
    EXPECT_EQ(game::GameManager::GetCurLevel(g.world()), 3);
    // The level is already 3 shortly after the tap; the longer wait covers the way back to the
    // home scene, by which time the game counts as finished.
    g.game.wait(2.5f);
    EXPECT_EQ(g.world().sceneName(), "home") << "case 3 is not playable yet";
    EXPECT_EQ(game::GameManager::GetIsPassOver(g.world()), 1);
}

TEST(CaseMapTaps, HomeGoesBackToTheHomeScreen) {
    FrontGame g;
    g.home();
    g.tap("Canvas_ui/Root/root/caseMap_btn");
    g.game.wait(1.2f);
    g.tap(std::string(kMap) + "/homeBtn");
    g.game.wait(1.6f);
    EXPECT_EQ(g.world().sceneName(), "home");
    // The scene was called home before the tap as well, so the missing map is what proves the
    // button worked.
    EXPECT_FALSE(g.shown(kMap));
}

// Opening is a separate call and not part of the set-up, because tests must write their
// preferences, unlocks and database rows before the grid appears.
class CaseGrid : public ::testing::Test {
  protected:
    void open() {
        g.home();
        g.tap("Canvas_ui/Root/root/caseGrid_btn");
        g.game.wait(0.6f);
    }
    FrontGame g;
};

TEST_F(CaseGrid, LockLabelsOfCasesTwoAndThreeOverrideTheirFinishedFlags) {
    // Case 2 is flagged as finished but not unlocked, and case 3 is unlocked but not flagged. The
    // labels and the clear buttons of both must follow the unlock, while case 1 gets its clear
    // button with just the finished flag set.
    g.prefs().setInt("isPassLevel2", 1);
    g.prefs().setInt("isPassLevel1", 1);
    unlock(g, {3});
    open();
    EXPECT_EQ(g.text(std::string(kGrid) + "/2/lock"), "未解锁");
    EXPECT_EQ(g.text(std::string(kGrid) + "/3/lock"), "已解锁");
    EXPECT_FALSE(g.shown(std::string(kGrid) + "/ClearData/2"));
    EXPECT_TRUE(g.shown(std::string(kGrid) + "/ClearData/3"));
    EXPECT_TRUE(g.shown(std::string(kGrid) + "/ClearData/1"));
    EXPECT_FALSE(g.shown("Canvas_ui/Root/root")) << "the grid covers the home screen";
}

TEST_F(CaseGrid, ALaterCaseFinishesTheGameAndLandsHome) {
    open();
    g.tap(std::string(kGrid) + "/2");
    g.game.wait(2.8f);
    EXPECT_EQ(g.world().sceneName(), "home");
    EXPECT_EQ(game::GameManager::GetIsPassOver(g.world()), 1);
}

TEST_F(CaseGrid, ReturnShowsTheHomeScreenAgain) {
    open();
    g.tap(std::string(kGrid) + "/return");
    g.game.wait(1.0f);
    EXPECT_FALSE(g.shown(kGrid));
    EXPECT_TRUE(g.shown("Canvas_ui/Root/root"));
    // Hiding the grid would not be enough: the panel must also give up its instance.
    EXPECT_EQ(game::LevelPanel::instance(g.world()), nullptr);
}

TEST_F(CaseGrid, ClearingAPaidCaseNeedsTwentyGoldAndRemovesItsSavedState) {
    g.prefs().setInt("isPassLevel5", 1);
    // One gold short of the price, so the first tap must change neither the gold, the button nor
    // the finished flag.
    g.prefs().setInt("goldCount", 19);
    auto& db = game::SQLManager::GetInstance(g.world()).db();
    db.ChangeOPState("g5_lamp", 5, 27, true);
    open();
    const std::string clear = std::string(kGrid) + "/ClearData/5";
    g.tap(clear);
    g.game.wait(0.2f);
    EXPECT_EQ(g.gold(), 19);
    EXPECT_TRUE(g.shown(clear));
    EXPECT_EQ(g.prefs().getInt("isPassLevel5", 0), 1);

    // setGoldCount adds its argument to the total: 19 + 1 = 20, which the next tap spends down to
    // 0.
    game::GameManager::GetInstance(g.world()).setGoldCount(1);
    g.tap(clear);
    g.game.wait(0.2f);
    EXPECT_EQ(g.gold(), 0);
    EXPECT_EQ(g.text(std::string(kGrid) + "/gold/Text"), "0");
    EXPECT_EQ(frontend_test::textAt(g.find("Canvas_ui/Root")->find("root/Gold/Text")), "0")
        << "the hidden home screen's label follows too";
    EXPECT_FALSE(g.shown(clear));
    EXPECT_EQ(g.prefs().getInt("isPassLevel5", 0), 0);
    EXPECT_FALSE(game::SQLManager::GetInstance(g.world()).db().GetOPState("g5_lamp", 5, 27, false))
        << "the case's database rows go too";
}

TEST_F(CaseGrid, TheFirstThreeClearButtonsAskForTheReset) {
    g.prefs().setInt("isPassLevel1", 1);
    open();
    g.tap(std::string(kGrid) + "/ClearData/1");
    g.game.wait(0.6f);
    // The confirmation opens in a second PanelManager nested in the grid's own, and reDataLevel
    // remembers which case it was asked for.
    EXPECT_TRUE(g.shown("Canvas_ui/Root/PanelManager/PanelManager/root/yes"));
    EXPECT_EQ(game::LevelPanel::instance(g.world())->reDataLevel, 1);
}

}  // namespace
