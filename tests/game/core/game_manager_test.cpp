/*
 * Drives the GameManager through a game world built from the bundled content and checks what it
 * leaves in the prefs, in the statics kept for the world and in the scene's nodes. GameCore tests
 * begin inside gameScene, and entering that scene has already saved some state before a test body
 * runs. Time moves only when a test asks for frames or waits, so start-up work, timed closings and
 * requested scene changes have to be stepped through by hand. Tests that need other prefs, another
 * seed or a restart build further games beside the fixture's. The Connectivity tests at the end
 * use the small test content and count notice panels under the UI root as simulated seconds pass.
 */
#include <gtest/gtest.h>

#include "core_test_support.h"
#include "engine/core/random.h"
#include "engine/platform/prefs.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"
#include "support/temp_dir.h"
#include "support/walkthrough_rows.h"

namespace {

using game::GameManager;

// The game is a member, so each test gets a new world and nothing set by one test reaches the
// next.
class GameCore : public ::testing::Test {
  protected:
    // No frame runs here, so the manager's start-up is still outstanding when a test body begins.
    // A failed load stops the test before its body, which may therefore take the scene for
    // granted.
    void SetUp() override {
        ASSERT_TRUE(game.world().loadSceneNow("gameScene"));
        core_test::keepSwitchLocal(game.world());
    }
    GameManager& gm() { return GameManager::GetInstance(game.world()); }
    game::GameManagerStatics& statics() { return GameManager::statics(game.world()); }
    engine::Prefs& prefs() { return game.runtime().prefs(); }

    test_support::TestGame game{core_test::bundled()};
};

// The test sets no pref itself: the values are the defaults plus what entering gameScene has
// saved.
TEST_F(GameCore, AFreshInstallReadsTheStartingValues) {
    EXPECT_EQ(gm().getGoldCount(), 20);
    EXPECT_EQ(gm().getTipsCount(), 3);
    EXPECT_EQ(GameManager::GetCurLevel(game.world()), 1);
    EXPECT_EQ(GameManager::GetCurScene(game.world()), 27);
    // Entering the game scene has shown case 1's start scene.
    EXPECT_EQ(GameManager::GetCurSceneTX(game.world()), "scene27");
    EXPECT_EQ(GameManager::GetLevelState(game.world(), 2), 0);
    EXPECT_TRUE(gm().GetFristTips(1));
    EXPECT_FALSE(gm().GetFristTips(2));
    EXPECT_EQ(statics().cur_level, 1);
    EXPECT_EQ(statics().Max_level, 1);
    EXPECT_EQ(statics().GameID, "625");
    EXPECT_FALSE(statics().AHOW_IN_AD);
}

// Creation and start-up are separate steps. Until the first frame the manager sits on an ordinary
// scene node and the target rate is 60; after it the rate is 30 and the node is persistent. The
// persistence is what carries the same object through the load of home.
TEST_F(GameCore, StartUpRunsTheFrameAfterCreationAndSurvivesSceneLoads) {
    GameManager& core = gm();
    EXPECT_EQ(game.world().time().targetFrameRate, 60);
    EXPECT_FALSE(game.world().isPersistent(&core.node()));
    game.frames(1);
    EXPECT_EQ(game.world().time().targetFrameRate, 30);
    EXPECT_TRUE(game.world().isPersistent(&core.node()));
    EXPECT_NE(core.NetTimeId, 0);
    ASSERT_TRUE(game.world().loadSceneNow("home"));
    EXPECT_EQ(&gm(), &core);
}

TEST_F(GameCore, RandomVariantsAreDrawnOnceAndKeptWhenStored) {
    struct Case {
        int stored, stored1;  // -1: absent
    };
    // The four cases are both keys absent, either one absent, and both stored. In {2, -1} the
    // stored first key costs no draw, so the second key gets the first number of the seed.
    for (Case c : {Case{-1, -1}, Case{-1, 3}, Case{2, -1}, Case{1, 4}}) {
        test_support::TestGame fresh{core_test::bundled()};
        core_test::keepSwitchLocal(fresh.world());
        auto& p = fresh.runtime().prefs();
        // Stored values have to be in place before the manager is created and run for a frame, or
        // it would find the keys absent and draw.
        if (c.stored >= 0) p.setInt("rundom_numb", c.stored);
        if (c.stored1 >= 0) p.setInt("rundom_numb_1", c.stored1);
        GameManager::GetInstance(fresh.world());
        fresh.frames(1);
        // The same seed gives the same draws, in the order of the keys.
        engine::Random expected(fresh.world().random().seed());
        // The upper bound of range is excluded, giving 0 to 3 here and 0 to 4 below. Drawing only
        // for an absent key keeps this generator in step with the game's own.
        int first = c.stored >= 0 ? c.stored : expected.range(0, 4);
        int second = c.stored1 >= 0 ? c.stored1 : expected.range(0, 5);
        EXPECT_EQ(p.getInt("rundom_numb", -1), first);
        EXPECT_EQ(p.getInt("rundom_numb_1", -1), second);
        EXPECT_GE(first, 0);
        EXPECT_LE(first, 3);
        EXPECT_GE(second, 0);
        EXPECT_LE(second, 4);
    }
}

// A progress reset deletes the variants; the first read after it draws one, and that one stays
// through a restart, so a clue already seen keeps matching its puzzle.
TEST_F(GameCore, AVariantMissingAfterAResetIsDrawnAtItsFirstReadAndKept) {
    // Declared ahead of both games so that the folder outlives them; the second game reads what
    // the first one stored there.
    test_support::TempFolder data;
    auto options = core_test::bundled();
    options.dataDir = data.str();
    int drawn = -1;
    {
        // The inner scope closes the first game before another one opens the same folder, as a
        // restart would.
        test_support::TestGame first{options};
        core_test::keepSwitchLocal(first.world());
        GameManager::GetInstance(first.world());
        first.frames(1);
        auto& p = first.runtime().prefs();
        p.deleteKey("rundom_numb_1");
        drawn = GameManager::randomVariant(first.world(), "rundom_numb_1");
        EXPECT_EQ(p.getInt("rundom_numb_1", -1), drawn);
        EXPECT_EQ(GameManager::randomVariant(first.world(), "rundom_numb_1"), drawn);
        // A key that names no variant reads as 0.
        EXPECT_EQ(GameManager::randomVariant(first.world(), "no_such_variant"), 0);
        first.frames(1);
    }
    EXPECT_GE(drawn, 0);
    EXPECT_LE(drawn, 4);
    // Under the first seed a new draw could simply repeat the old number. Another seed makes the
    // final check lean on the stored value.
    options.seed = 99;
    test_support::TestGame again{options};
    core_test::keepSwitchLocal(again.world());
    GameManager::GetInstance(again.world());
    again.frames(1);
    EXPECT_EQ(GameManager::randomVariant(again.world(), "rundom_numb_1"), drawn);
}

TEST_F(GameCore, GoldChangesAreStoredAndToldToListenersInOrder) {
    std::string told;
    int a = gm().AddEvent_gold([&] { told += "a"; });
    gm().AddEvent_gold([&] { told += "b"; });
    // Written straight to the prefs, so the change below has to start from the stored 3: 3 - 5 =
    // -2 shows that setGoldCount adds its argument instead of replacing the total.
    prefs().setInt("goldCount", 3);

    gm().setGoldCount(-5);
    EXPECT_EQ(gm().getGoldCount(), -2);  // no lower bound
    EXPECT_EQ(gm().GetCurrentAddGold(), 0);
    EXPECT_EQ(told, "ab");

    // -2 + 10 = 8. A gain is also recorded under its own key, while the spending above left that
    // record at 0.
    gm().setGoldCount(10);
    EXPECT_EQ(gm().getGoldCount(), 8);
    EXPECT_EQ(prefs().getInt("GOLD_CurrentAddGold", 0), 10);
    EXPECT_EQ(told, "abab");

    // The id returned at registration removes just that listener, so the next notice adds a single
    // b.
    gm().DeleEvent_gold(a);
    gm().addGold(100);  // refresh and notify only
    EXPECT_EQ(gm().getGoldCount(), 8);
    EXPECT_EQ(told, "ababb");
}

// From the starting 3, -1 and +5 give 7, with one notice for each change. After the removal the
// count still changes but this listener hears nothing.
TEST_F(GameCore, HintCounterChangesAreTold) {
    int told = 0;
    int id = gm().AddEvent_tip([&] { ++told; });
    gm().ChangeTipsCount(-1);
    gm().ChangeTipsCount(5);
    EXPECT_EQ(gm().getTipsCount(), 7);
    EXPECT_EQ(told, 2);
    gm().DeleEvent_tip(id);
    gm().ChangeTipsCount(1);
    EXPECT_EQ(told, 2);
}

TEST_F(GameCore, EventFlagsListEveryNameAndAreDeletedTogether) {
    gm().setEventIsOk("knife");
    gm().setEventIsOk("letter");
    // Setting a flag again appends its name again, so the list can hold duplicates although the
    // flag itself is one int pref under that name.
    gm().setEventIsOk("knife");
    EXPECT_EQ(prefs().getString("allEvent"), "knife,letter,knife");
    EXPECT_EQ(prefs().getInt("knife"), 1);
    EXPECT_TRUE(gm().GetEventIsOk("letter"));
    EXPECT_FALSE(gm().GetEventIsOk("alibi"));

    prefs().setInt("", 5);  // a trailing comma names the empty key
    prefs().setString("allEvent", prefs().getString("allEvent") + ",");
    // The second knife in the list names a key that is already deleted by then, and the deletion
    // has to carry on past it. The list goes last or first, but it must be gone as well.
    gm().deleAllEvent();
    for (const char* key : {"knife", "letter", "", "allEvent"})
        EXPECT_FALSE(prefs().hasKey(key)) << key;
    EXPECT_FALSE(gm().GetEventIsOk("knife"));
}

TEST_F(GameCore, LevelFlowSetsTheCaseAndPicksTheIntermediateScene) {
    auto& w = game.world();
    GameManager::loadLevel(w, 1);
    // The pass-over value is 0 for case 1 and 1 for case 2. The loads are only requested here: no
    // frame runs, so the target stays readable as the pending scene.
    EXPECT_EQ(GameManager::GetIsPassOver(w), 0);
    EXPECT_EQ(w.pendingScene(), "loading");

    GameManager::loadLevel(w, 2);
    EXPECT_EQ(GameManager::GetIsPassOver(w), 1);
    EXPECT_EQ(statics().cur_level, 2);
    EXPECT_EQ(GameManager::GetCurLevel(w), 2);

    GameManager::goHome(w);
    // A current case of 122 means the home screen. The saved case is kept apart from it, so the
    // player's place is not lost.
    EXPECT_EQ(statics().cur_level, 122);
    EXPECT_EQ(GameManager::GetCurLevel(w), 2);  // going home keeps the saved case

    // Going home left 122 here, and passing a case works from this value. With 1 current it is
    // case 2 whose state becomes 1, although the argument is 5.
    statics().cur_level = 1;
    GameManager::passLevel_sly3(w, 5);
    EXPECT_EQ(statics().cur_level, 1);
    EXPECT_EQ(GameManager::GetLevelState(w, 2), 1);
    EXPECT_EQ(w.pendingScene(), "Passloading");
}

TEST_F(GameCore, SceneKeysFollowTheSavedCaseNotTheCurrentOne) {
    auto& w = game.world();
    GameManager::SetCurLevel(w, 3);
    // Set after the saved case so that the two differ, 3 saved and 1 current. The suffix of the
    // written key then tells which of them was used.
    statics().cur_level = 1;
    GameManager::SetCurScene(w, 5);
    GameManager::SetCurSceneTX(w, "s3_guizi1");
    EXPECT_EQ(prefs().getInt("curScene_3"), 5);
    EXPECT_EQ(prefs().getString("curSceneTX_3"), "s3_guizi1");
    EXPECT_EQ(prefs().getInt("curScene_1"), 27);  // from entering the game scene, not from above
}

// A case has as many walkthrough pages as its highest row in the walkthrough table.
TEST_F(GameCore, WalkthroughBookkeepingReadsThePagesOfTheCurrentCase) {
    const int pages = test_support::bundledWalkthroughPages();
    // Page 9 is used below and has to lie inside the table for the expected list to hold.
    ASSERT_GT(pages, 9);
    // These keys carry the page first and the case second. Page 9 is written before page 3, yet
    // the collected list comes back in ascending order.
    prefs().setInt("Tips9_1", 1);
    prefs().setInt("Tips3_1", 1);
    prefs().setInt("Tips" + std::to_string(pages + 1) + "_1", 1);  // beyond the last page
    prefs().setInt("Tips4_2", 1);                                  // another case
    // Here the case comes first and the page second, the reverse of the Tips keys. Page 5 is found
    // at index 4 of hasOverPage.
    prefs().setInt("PageOpOver1_5", 1);
    int told = 0;
    gm().AddEvent_buyPage([&] { ++told; });

    gm().SetbuyPageCount();
    EXPECT_EQ(gm().HelpMaxPage, pages);
    EXPECT_EQ(gm().buyPageCount, (std::vector<int>{3, 9}));
    EXPECT_EQ(told, 1);
    // The count is a developer's line: below what a player's console shows.
    EXPECT_FALSE(game.log().contains("已经买的页数为---"));
    // With the level lowered the same call leaves its line in the log; the 2 at its end is the
    // number of bought pages, 3 and 9.
    game.log().setMinimumLevel(engine::LogLevel::Debug);
    gm().SetbuyPageCount();
    ASSERT_FALSE(game.log().records().empty());
    EXPECT_EQ(game.log().records().back().text, "已经买的页数为---2");
    EXPECT_EQ(game.log().records().back().level, engine::LogLevel::Debug);
    EXPECT_EQ(gm().setHelpMaxPage(2), 0) << "a case without rows has no pages";
    // Asks for case 1 again after the query for case 2, so the last count taken belongs to the
    // case that is checked next.
    gm().setHelpMaxPage(1);

    gm().setHaveOverPage();
    ASSERT_EQ(gm().hasOverPage.size(), std::size_t(pages));
    EXPECT_TRUE(gm().hasOverPage[4]);
    EXPECT_FALSE(gm().hasOverPage[0]);
    // The arguments are case, then page: (2, 4) finds Tips4_2 from above, while (1, 4) would need
    // Tips4_1, which was not set.
    EXPECT_TRUE(gm().GetLevelTips(2, 4));
    EXPECT_FALSE(gm().GetLevelTips(1, 4));

    test_support::TestGame other{core_test::bundled()};
    core_test::keepSwitchLocal(other.world());
    GameManager::statics(other.world()).cur_level = 2;  // no page count is known for case 2
    auto& core2 = GameManager::GetInstance(other.world());
    EXPECT_EQ(core2.setHelpMaxPage(2), 0);
    core2.SetbuyPageCount();
    EXPECT_TRUE(core2.buyPageCount.empty());
}

// A TimerID of 0 means that no timer is running. The first notice leaves it at 0, the second
// starts a timer, the third keeps it and the fourth starts another, so the id changes on even
// notices.
TEST_F(GameCore, AdvertTimerRestartsOnEverySecondEvidenceNotice) {
    gm().showUpdataSJ();
    EXPECT_EQ(gm().TimerID, 0);
    gm().showUpdataSJ();
    int first = gm().TimerID;
    EXPECT_NE(first, 0);
    gm().showUpdataSJ();
    EXPECT_EQ(gm().TimerID, first);
    gm().showUpdataSJ();
    EXPECT_NE(gm().TimerID, first);
    // Returning to the level scene drops the running timer and puts the id back to 0.
    gm().levelGameScene();
    EXPECT_EQ(gm().TimerID, 0);
}

TEST_F(GameCore, DeathSequenceCountsDeathsAndShowsTheBlackScreen) {
    prefs().setInt("s16Position", 4);
    prefs().setInt("s5Position", 2);
    gm().showDead();
    gm().showDead();
    // Despite its name this pref is a count of deaths, raised by one on each call. The saved
    // positions are removed outright rather than set to 0.
    EXPECT_EQ(prefs().getInt("deadTimer"), 2);
    EXPECT_FALSE(prefs().hasKey("s16Position"));
    EXPECT_FALSE(prefs().hasKey("s5Position"));
    engine::Node* root = game.world().find("Canvas_ui/Root");
    ASSERT_NE(root, nullptr);
    int screens = 0;
    // Overlay panels all carry the name PanelManager, so they are counted by it. Two deaths leave
    // two screens: the second does not replace the first.
    for (engine::Node* c : root->children())
        screens += c->name() == "PanelManager" ? 1 : 0;
    EXPECT_EQ(screens, 2);
}

TEST_F(GameCore, WaitingIndicatorIsReplacedAndClosedWhenItsTimeIsUp) {
    gm().showWaiting(0);
    // A NodeRef reads as false once its node is destroyed, which lets the test ask about the old
    // indicator after it has been replaced.
    engine::NodeRef first = statics().waitingPanel;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent()->name(), "Root");  // the game scene has a level scene manager
    gm().showWaiting(2);
    game.frames(1);
    EXPECT_FALSE(first);
    engine::NodeRef second = statics().waitingPanel;
    ASSERT_TRUE(second);
    // The indicator was opened for 2 seconds, so 2.1 passes its limit. The reference in the
    // statics has to empty too, not just the node.
    game.wait(2.1f);
    EXPECT_FALSE(second);
    EXPECT_FALSE(statics().waitingPanel);
}

TEST_F(GameCore, OutsidePagesOpenInTheBrowser) {
    gm().goToPJ();
    gm().goToWB();
    gm().moGame();
    // moGame picks its page by this flag: the third address below was opened with the flag
    // untouched, the fourth with it false.
    statics().isChinaAPP = false;
    gm().moGame();
    const auto& s = statics().settings;
    EXPECT_EQ(game.platform().openedUrls(),
              (std::vector<std::string>{s.storePageUrl, s.socialPageUrl, s.makerSiteUrl,
                                        s.developerPageUrl}));
}

}  // namespace

namespace {

// The connectivity check, with a stand-in no-network panel from the test content.
class Connectivity : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.world().loadSceneNow("panels"));
        core_test::keepSwitchLocal(game.world());
        // The tests let time run without asking for the manager first, so it is created here and
        // the waits count from this point.
        game::GameManager::GetInstance(game.world());
    }
    // Expects Canvas_ui/Root to exist in the loaded scene, since the result of find is used
    // directly.
    int noticesShown() {
        int n = 0;
        for (engine::Node* c : game.world().find("Canvas_ui/Root")->children())
            n += c->name() == "PanelManager" ? 1 : 0;
        return n;
    }
    test_support::TestGame game{core_test::options(SLEUTH_TEST_DATA_DIR "/content")};
};

TEST_F(Connectivity, WithoutNetworkOneNoticeIsShownAndANewOneOnlyOnceItIsClosed) {
    game.platform().setReachable(false);
    game.wait(1.9f);
    EXPECT_EQ(noticesShown(), 0);  // the first check is 2 s after start-up
    game.wait(0.3f);
    EXPECT_EQ(noticesShown(), 1);
    // Later checks fall into these 3 seconds, and the notice that is still open keeps them from
    // adding another.
    game.wait(3);
    EXPECT_EQ(noticesShown(), 1);
    engine::NodeRef notice = game::GameManager::statics(game.world()).NoNetPanelOBJ;
    ASSERT_TRUE(notice);
    // Destroying the node empties NoNetPanelOBJ, and that lets the next check open a notice again.
    // The one counted afterwards is therefore new.
    game.world().destroy(notice.get());
    game.wait(1.1f);
    EXPECT_EQ(noticesShown(), 1);
    EXPECT_TRUE(game::GameManager::statics(game.world()).NoNetPanelOBJ);
}

TEST_F(Connectivity, WithNetworkNoNoticeIsShown) {
    // Five seconds reach well past the first check at 2 seconds, so a wrongly shown notice would
    // be there by now.
    game.wait(5);
    EXPECT_EQ(noticesShown(), 0);
}

}  // namespace
