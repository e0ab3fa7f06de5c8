/*
 * Plays the level through a headless game and checks what it restores, shows and stores. Most
 * tests arrange saved progress on a fresh LevelGame first and then call enter(), because loading
 * the game scene is what reads that progress. They then act through level() or simulated taps and
 * compare the panel stack, the page root, the item bar, the database and the log, which have to
 * agree with one another. Timed behaviour is stepped with wait(), in seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/ui/image.h"
#include "game/core/audio_manager.h"
#include "game/core/core_links.h"
#include "level_test_support.h"

namespace {

using game::GameManager;
using level_test::LevelGame;
using Names = std::vector<std::string>;

// The level asks the ad manager, which has started no adverts here.
constexpr const char* kNoInterstitial = "interstitial not ready";

// A saved top panel is stacked over the scene only when it is a panel of another kind: with scene
// 5 saved, "scene3" leaves just "scene5". The s3_guizi1 cabinet hides the scene beneath it, while
// Event_g1_book leaves it in view.
TEST(LevelEntry, ShowsTheSavedScenePanelAndThePanelThatWasOnTop) {
    struct Case {
        const char* savedTop;
        Names stack;
        bool scenePanelInView;
    };
    for (const Case& c : {Case{"", {"scene5"}, true}, Case{"scene3", {"scene5"}, true},
                          Case{"s3_guizi1", {"scene5", "s3_guizi1"}, false},
                          Case{"Event_g1_book", {"scene5", "Event_g1_book"}, true}}) {
        SCOPED_TRACE(c.savedTop);
        LevelGame g;
        g.saveScene(5);
        g.saveTopPanel(c.savedTop);
        g.enter();
        EXPECT_EQ(g.stack(), c.stack);
        // nowTX keeps the text as it was saved, but GetCurSceneTX follows the panel really on top.
        // For "scene3" the two differ: nowTX stays "scene3" and GetCurSceneTX becomes "scene5".
        EXPECT_EQ(g.level().nowTX, c.savedTop);
        EXPECT_EQ(g.inView("scene5") != nullptr, c.scenePanelInView);
        EXPECT_NE(g.inView(c.stack.back()), nullptr);
        EXPECT_EQ(GameManager::GetCurSceneTX(g.world()), c.stack.back());
    }
}

// Nothing is saved here, so the path in the log is the evidence of which scene the level tried to
// open.
TEST(LevelEntry, AFreshCaseStartsInScene27) {
    LevelGame g;
    g.enter();
    EXPECT_EQ(g.stack(), Names{});  // the test content has no scene27
    EXPECT_TRUE(g.game.log().contains("game1/scene/scene27"));
}

TEST(LevelEntry, TheHomeMarkerShowsNoPanelButTheMusicStartsAfterASecond) {
    LevelGame g;
    // Has to be set before enter(), since the level decides while loading whether to open a panel;
    // the saved scene 5 must then be ignored.
    GameManager::statics(g.world()).cur_level = GameManager::kHomeMarker;
    g.saveScene(5);
    g.enter();
    EXPECT_TRUE(g.stack().empty());
    game::audioManager* audio = game::audioManager::GetInstance(g.world());
    ASSERT_NE(audio, nullptr);
    // The two waits bracket the one-second delay: still silent after 0.9 s, playing after 1.1 s.
    g.game.wait(0.9f);
    EXPECT_EQ(audio->PlayingMainAudioName, "");
    g.game.wait(0.2f);
    EXPECT_EQ(audio->PlayingMainAudioName, "music/caseMusic");  // the case's own piece
}

TEST(LevelEntry, TheBarIsRefilledFromTheDatabaseInItsOrder) {
    LevelGame g;
    g.saveScene(5);
    for (const char* item : {"g1_c", "g1_a", "g1_b"})
        g.db().AddItem(item, 1, 1);
    g.db().AddItem("g1_c", 1, 2);  // stored again: its uses change, not its place
    // The expected order is read back from the database, so the test ties the bar to that order
    // without fixing what it is. A size of 3 also shows that storing g1_c twice made no second
    // entry.
    Names stored = g.db().GetInventory();
    ASSERT_EQ(stored.size(), 3u);
    g.enter();
    EXPECT_EQ(g.ui().itemListName, stored);
    EXPECT_EQ(g.ui().itemCount, 3);
    Names slots = g.slotNames();
    EXPECT_EQ(Names(slots.begin(), slots.begin() + 3), stored);
    // The bar has six slots in all; the three left empty keep the name "item".
    EXPECT_EQ(Names(slots.begin() + 3, slots.end()), Names(3, "item"));
}

// Two saved numbers pick the variants: rundom_numb (2) serves s13_guizi2 and Event_g1_chuanzhanrj,
// rundom_numb_1 (4) serves s26_guizi2. Other names come back unchanged, even the closely related
// s13_guizi1.
TEST(LevelPanels, RandomisedPanelsResolveToTheirSavedVariant) {
    LevelGame g;
    g.enter();
    auto& prefs = *g.world().prefs();
    prefs.setInt("rundom_numb", 2);
    prefs.setInt("rundom_numb_1", 4);
    struct Case {
        const char* name;
        const char* resolved;
    };
    for (const Case& c : {Case{"s13_guizi2", "s13_guizi2_2"},
                          Case{"Event_g1_chuanzhanrj", "Event_g1_chuanzhanrj_2"},
                          Case{"s26_guizi2", "s26_guizi2_4"}, Case{"scene3", "scene3"},
                          Case{"s13_guizi1", "s13_guizi1"}}) {
        EXPECT_EQ(g.level().changeName(c.name), c.resolved);
    }
    // Missing after a progress reset: drawn at this read and kept, so the panel stays the same.
    prefs.deleteKey("rundom_numb_1");
    std::string drawn = g.level().changeName("s26_guizi2");
    // The fallback of -1 exposes a draw that was returned but not saved, as the expected name
    // would then end in "_-1".
    EXPECT_EQ(drawn, "s26_guizi2_" + std::to_string(prefs.getInt("rundom_numb_1", -1)));
    EXPECT_EQ(g.level().changeName("s26_guizi2"), drawn);
}

TEST(LevelPanels, ShowPanelLoadsTheResolvedNameFromTheCaseFolder) {
    LevelGame g;
    g.saveScene(5);
    g.enter();
    g.world().prefs()->setInt("rundom_numb", 2);
    // The first flag hides the panel below, which is why scene5 leaves the view yet stays in the
    // stack. The resolved name, not the requested one, is what gets stacked and saved.
    engine::Node* shown = g.level().showPanel("s13_guizi2", true, false);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), "s13_guizi2_2");
    EXPECT_EQ(g.stack(), (Names{"scene5", "s13_guizi2_2"}));
    EXPECT_EQ(GameManager::GetCurSceneTX(g.world()), "s13_guizi2_2");
    EXPECT_EQ(g.inView("scene5"), nullptr);

    // The game core's seam reaches the same panels.
    game::showLevelPanel(g.world(), "scene3", false, true);
    EXPECT_EQ(g.stack(), (Names{"scene5", "s13_guizi2_2", "scene3"}));
}

TEST(LevelPanels, AnInterstitialComesWithTheFirstPanelChangeAfterTheInterval) {
    LevelGame g;
    g.saveScene(5);
    g.enter();
    ASSERT_EQ(g.level().showInterstitialTime, 60);
    // Each request made while no advert is ready logs this line once, so counting it counts the
    // requests.
    auto interstitials = [&] { return g.game.log().count(kNoInterstitial); };

    g.game.wait(30);
    g.level().showPanel("scene3", false, true);
    g.game.wait(29);
    g.level().showPanel("scene5", false, true);
    EXPECT_EQ(interstitials(), 0u);
    EXPECT_FALSE(g.level().canShowInterstitial);

    // Brings the total to 30 + 29 + 2 = 61 s, past the 60 s interval. The panel changes at 30 and
    // 59 s must not have restarted the count. Passing the interval only raises the flag; the next
    // panel change makes the request and lowers it.
    g.game.wait(2);
    EXPECT_TRUE(g.level().canShowInterstitial);
    g.level().showPanel("scene3", false, true);
    EXPECT_EQ(interstitials(), 1u);
    EXPECT_FALSE(g.level().canShowInterstitial);
    g.level().showPanel("scene5", false, true);
    EXPECT_EQ(interstitials(), 1u);  // the count starts again from 0

    // The second round is measured from the request: 59 s is too early, 61 s is enough.
    g.game.wait(59);
    EXPECT_FALSE(g.level().canShowInterstitial);
    g.game.wait(2);
    EXPECT_TRUE(g.level().canShowInterstitial);
    g.level().showPanel("scene3", false, true);
    EXPECT_EQ(interstitials(), 2u);
}

TEST(LevelRegistry, KeepsTheNewestObjectOfAKeyAndForgetsDestroyedOnes) {
    LevelGame g;
    g.enter();
    engine::Node* first = g.world().createNode("first");
    engine::Node* second = g.world().createNode("second");
    g.level().registerGlobalOBJ("scene9", first);
    // The message belongs to replacement alone, so a first registration must not log it.
    EXPECT_FALSE(g.game.log().contains("已经存在相同KEY,已经替换"));
    g.level().registerGlobalOBJ("scene9", second);
    EXPECT_TRUE(g.game.log().contains("已经存在相同KEY,已经替换"));
    EXPECT_EQ(g.level().FindGlobalOBJ("scene9"), second);
    EXPECT_EQ(game::findGlobalObject(g.world(), "scene9"), second);
    EXPECT_EQ(g.panels().GetPanel("scene9"), second);  // the panel loader asks the registry first
    EXPECT_EQ(g.level().FindGlobalOBJ("scene8"), nullptr);

    g.world().destroy(second);
    // Looked up before any frame has run, so a node just destroyed must already be unreachable.
    // Null also shows that the replaced first node does not come back, although it still exists.
    EXPECT_EQ(g.level().FindGlobalOBJ("scene9"), nullptr);
    g.game.frames(1);
    EXPECT_EQ(g.level().FindGlobalOBJ("scene9"), nullptr);
}

TEST(LevelRegistry, TheGameCoreSeesWhetherAGameSceneIsLoaded) {
    LevelGame g;
    EXPECT_FALSE(game::levelSceneManagerExists(g.world()));
    g.enter();
    EXPECT_TRUE(game::levelSceneManagerExists(g.world()));
    g.world().loadSceneNow("home");
    EXPECT_FALSE(game::levelSceneManagerExists(g.world()));
}

TEST(LevelInventory, APickupBeforeTheBarExistsStoresNothing) {
    LevelGame g;
    engine::Node* holder = g.world().createNode("gameSceneManager");
    // The marker keeps the manager from opening a scene panel when it is added by hand. The game
    // scene is not loaded, so there is no bar to receive the item.
    GameManager::statics(g.world()).cur_level = GameManager::kHomeMarker;
    auto* level = holder->add<game::gameSceneManager>();
    level->getItem(nullptr, "g1_key", false, 1);
    EXPECT_TRUE(g.game.log().contains("请初始化uiManager！"));
    // The database must stay empty too, or the item would be saved without ever having been shown
    // in the bar.
    EXPECT_TRUE(g.db().GetInventory().empty());
}

TEST(LevelInventory, EachUseTakesOneUseAndTheLastRemovesTheItem) {
    LevelGame g;
    g.saveScene(5);
    g.enter();
    g.level().getItem(nullptr, "g1_key", false, 3);
    g.level().getItem(nullptr, "g1_rope", false, 1);
    ASSERT_EQ(g.ui().itemListName, (Names{"g1_key", "g1_rope"}));
    ASSERT_TRUE(g.game.tap(g.slotPath(0)).ok);
    ASSERT_EQ(g.level().GetSelectOBJ(), g.slot(0));

    // A use drops the selection even though uses remain (3 to 2), and the next call works without
    // selecting the slot again.
    g.level().useItem("g1_key", true);
    EXPECT_EQ(g.level().GetSelectOBJ(), nullptr);
    EXPECT_EQ(g.db().GetItemCount("g1_key"), 2);
    g.level().useItem("g1_key", true);
    EXPECT_EQ(g.ui().itemListName, (Names{"g1_key", "g1_rope"}));
    EXPECT_EQ(g.db().GetItemCount("g1_key"), 1);

    // The last use removes the item from bar and database alike. g1_rope moves up into slot 0, and
    // the bar still has six slots.
    g.level().useItem("g1_key", false);
    EXPECT_EQ(g.ui().itemListName, Names{"g1_rope"});
    EXPECT_EQ(g.slotNames(), (Names{"g1_rope", "item", "item", "item", "item", "item"}));
    EXPECT_EQ(g.db().GetInventory(), Names{"g1_rope"});
}

TEST(LevelInventory, UsingAnItemTheBarDoesNotHoldChangesNothing) {
    LevelGame g;
    g.saveScene(5);
    g.db().AddItem("g1_key", 1, 2);
    g.enter();
    // Added after enter(), so the refill has already run and only the database knows this item.
    // useItem goes by the bar, hence the count stays 2.
    g.db().AddItem("g1_elsewhere", 1, 2);  // stored, but not in the bar
    g.level().useItem("g1_elsewhere", true);
    EXPECT_TRUE(g.game.log().contains("没有该道具--g1_elsewhere"));
    EXPECT_EQ(g.db().GetItemCount("g1_elsewhere"), 2);
    EXPECT_EQ(g.ui().itemListName, Names{"g1_key"});
}

TEST(LevelInventory, ClearingTheSelectionRemovesEveryHighlight) {
    LevelGame g;
    g.saveScene(5);
    g.enter();
    g.hold({"g1_key", "g1_rope"});
    ASSERT_TRUE(g.game.tap(g.slotPath(1)).ok);
    EXPECT_EQ(g.level().GetSelectOBJ(), g.slot(1));
    g.level().ClearselectItem(nullptr);
    EXPECT_EQ(g.level().GetSelectOBJ(), nullptr);
    // Goes through all slots, the empty ones included, so a highlight left on a slot other than
    // the selected one is caught as well.
    for (engine::Node* slot : g.bar()->children())
        EXPECT_FALSE(slot->find("Image_jihuo")->activeSelf()) << slot->name();
}

TEST(LevelInventory, TheItemViewShowsTheSelectedItemsIconAndClosesBackToTheScene) {
    LevelGame g;
    g.saveScene(5);
    g.enter();
    g.hold({"g1_key"});
    g.level().onMagnifierClick();  // nothing selected: nothing to look at
    EXPECT_EQ(g.stack(), Names{"scene5"});

    ASSERT_TRUE(g.game.tap(g.slotPath(0)).ok);
    g.level().onMagnifierClick();
    ASSERT_EQ(g.stack(), (Names{"scene5", "itemShow"}));
    engine::Node* view = g.inView("itemShow");
    ASSERT_NE(view, nullptr);
    // This item has a picture of its own in the test content, so the default icon here would mean
    // the lookup failed.
    EXPECT_EQ(view->find("root/icon")->get<engine::Image>()->sprite, "item1/g1_key");

    ASSERT_TRUE(g.game.tap("Canvas_scene/PanelRoot/itemShow/root/close").ok);
    g.game.frames(1);
    EXPECT_EQ(g.stack(), Names{"scene5"});
    EXPECT_NE(g.inView("scene5"), nullptr);
    // The level must let go of the closed view, otherwise the next lookItem() would find a stale
    // one.
    EXPECT_FALSE(g.level().itemShowPanel);

    g.level().lookItem();  // built afresh
    EXPECT_EQ(g.stack(), (Names{"scene5", "itemShow"}));
}

TEST(LevelLifecycle, LeavingTheGameSceneStopsTheAdvertTimer) {
    LevelGame g;
    g.saveScene(5);
    g.enter();
    GameManager& core = GameManager::GetInstance(g.world());
    core.upDataADTime();
    EXPECT_NE(core.TimerID, 0);
    g.world().loadSceneNow("home");
    // A TimerID of 0 means no timer is running. The core outlives the game scene, so the timer has
    // to be stopped explicitly on leaving.
    EXPECT_EQ(core.TimerID, 0);
}

}  // namespace
