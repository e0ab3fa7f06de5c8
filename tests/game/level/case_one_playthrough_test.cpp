#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/tap.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"
#include "game/level/scene_panel_common.h"
#include "game/register_components.h"
#include "game/save/sqlite_tt.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

constexpr const char* kPage = "Canvas_scene/PanelRoot/";
constexpr const char* kBar = "Canvas_ui/Root/uiPanel/itemRoot/root/Viewport/root/";

// The bundled first case, played by taps from the game scene on a data folder that survives a
// restart of the game.
class CaseOnePlay : public ::testing::Test {
  protected:
    void SetUp() override { start(); }

    // A new run of the game on `folder` (the test's own data folder when empty).
    void start(const std::string& folder = "") {
        game.reset();
        test_support::TestGame::Options o;
        o.contentDir = SLEUTH_CONTENT_DIR;
        o.dataDir = folder.empty() ? data.str() : folder;
        o.registerComponents = game::registerComponents;
        o.headlessAudio = true;
        game = std::make_unique<test_support::TestGame>(o);
        game::GameManager::statics(world()).MoreGameURL = "http://127.0.0.1:9";
        ASSERT_TRUE(world().loadSceneNow("gameScene"));
        game->wait(1.2f);
        // A new case opens with its opening dialogue; a resumed one does not.
        if (world().find(kPage + std::string("PanelManager/pass"))) tap("PanelManager/pass", 0.5f);
    }

    engine::World& world() { return game->world(); }
    game::SqlFacade& db() { return game::SQLManager::GetInstance(world()).db(); }
    // A node of a panel, in view or not: "scene28/openGuiziRoot/s28_wardrobe".
    engine::Node* page(const std::string& path) {
        auto slash = path.find('/');
        engine::Node* panel =
            game::PanelManager::GetInstance(world()).GetPanel(path.substr(0, slash));
        if (!panel || slash == std::string::npos) return panel;
        return panel->find(path.substr(slash + 1));
    }
    bool shown(const std::string& path) {
        engine::Node* n = page(path);
        return n && engine::isShown(*n);
    }
    void tap(const std::string& path, float thenWait = 0.1f) {
        auto result = game->tap(kPage + path);
        ASSERT_TRUE(result.ok) << result.message;
        game->wait(thenWait);
    }
    void select(const std::string& item) {
        auto result = game->tap(kBar + item);
        ASSERT_TRUE(result.ok) << result.message;
    }
    bool holds(const std::string& item) {
        auto inventory = db().GetInventory();
        return std::find(inventory.begin(), inventory.end(), item) != inventory.end();
    }
    std::string top() {
        auto& list = game::PanelManager::GetInstance(world()).panelList;
        return list.empty() || !list.back() ? "none" : list.back()->name();
    }
    game::scenePanel_common& scene(const std::string& name) {
        return *page(name)->get<game::scenePanel_common>();
    }

    // The desk's drawer: ring the bell, take the key, go back to the lobby.
    void takeTheKey() {
        tap("scene27/btn_1");
        ASSERT_EQ(top(), "s27_guizi1");
        EXPECT_FALSE(shown("s27_guizi1/drawer"));
        tap("s27_guizi1/bell/click", 0.7f);
        ASSERT_TRUE(shown("s27_guizi1/drawer/mask/item"));
        tap("s27_guizi1/drawer/mask/item", 1.5f);
        EXPECT_TRUE(holds("g1_key"));
        tap("s27_guizi1/return");
        ASSERT_EQ(top(), "scene27");
        EXPECT_TRUE(scene("scene27").GetOver(1));
    }

    // Room 12: the key in its lock; the close-up closes by itself.
    void openRoom12() {
        tap("scene27/btn_2");
        ASSERT_EQ(top(), "s27_guizi2");
        tap("s27_guizi2/lock/click");  // nothing in hand
        EXPECT_TRUE(shown("s27_guizi2/lockHint"));
        select("g1_key");
        tap("s27_guizi2/lock/click", 0.7f);
        EXPECT_TRUE(shown("s27_guizi2/lock/itemRoot/g1_key"));
        EXPECT_TRUE(shown("s27_guizi2/doorOpen"));
        EXPECT_FALSE(holds("g1_key"));
        game->wait(1.5f);
        ASSERT_EQ(top(), "scene27");
        EXPECT_TRUE(shown("scene27/openGuiziRoot/s27_door12"));
        EXPECT_TRUE(shown("scene27/btn_10"));
        EXPECT_FALSE(shown("scene27/btn_2"));
    }

    // The wardrobe of room 12: open it by the handle, shut and open its doors, take the book.
    void findTheGuestBook() {
        tap("scene27/btn_10", 1.1f);
        ASSERT_EQ(top(), "scene28");
        tap("scene28/btn_1");
        ASSERT_EQ(top(), "s28_guizi1");
        tap("s28_guizi1/handle/click");
        EXPECT_FALSE(shown("s28_guizi1/handle"));
        ASSERT_TRUE(shown("s28_guizi1/wardrobe/root"));
        EXPECT_TRUE(page("scene28/openGuiziRoot/s28_wardrobe")->activeSelf());
        tap("s28_guizi1/wardrobe/close_btn");
        EXPECT_FALSE(shown("s28_guizi1/wardrobe/root"));
        EXPECT_FALSE(page("scene28/openGuiziRoot/s28_wardrobe")->activeSelf());
        tap("s28_guizi1/wardrobe/open_btn");
        ASSERT_TRUE(shown("s28_guizi1/wardrobe/root"));
        tap("s28_guizi1/wardrobe/root/book/mask/item", 1.5f);
        EXPECT_TRUE(holds("g1_guestbook"));
        EXPECT_FALSE(page("scene28/openGuiziRoot/s28_wardrobe/g1_guestbook")->activeSelf());
        tap("s28_guizi1/return");
        EXPECT_TRUE(scene("scene28").GetOver(1));
        tap("scene28/btn_9", 1.1f);
        ASSERT_EQ(top(), "scene27");
    }

    // Down in room 21 the porter is named, the evidence of the rooms beyond standing in as
    // recorded, and back up in the lobby.
    void nameTheCulprit() {
        for (const char* event : {"p6_1_一具尸体", "p6_2_绳子", "p6_3_工牌", "p6_4_血液"})
            game::GameManager::GetInstance(world()).setEventIsOk(event);
        tap("scene27/btn_3", 1.1f);
        tap("scene29/btn_1", 1.1f);
        tap("scene30/btn_2", 0.5f);
        tap("PanelManager/info/1", 0.7f);
        tap("PanelManager/pass", 0.5f);
        EXPECT_EQ(db().GetOverGuiZi(1, 30, 2), 1);
        tap("s30_guizi2/return");
        tap("scene30/btn_9", 1.1f);
        tap("scene29/btn_9", 1.1f);
        ASSERT_EQ(top(), "scene27");
    }

    // The data folder as the game leaves it if it is killed now, between two frames.
    std::unique_ptr<test_support::TempFolder> killedNow() {
        auto copy = std::make_unique<test_support::TempFolder>();
        std::filesystem::copy(data.path(), copy->path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        return copy;
    }

    test_support::TempFolder data;
    std::unique_ptr<test_support::TestGame> game;
};

TEST_F(CaseOnePlay, TheFrontDoorStaysBoltedUntilTheCulpritIsNamed) {
    ASSERT_EQ(top(), "scene27");
    tap("scene27/btn_20");
    ASSERT_EQ(top(), "s27_guizi20");
    tap("s27_guizi20/bolt/click");
    EXPECT_TRUE(shown("s27_guizi20/boltHint"));
    EXPECT_EQ(top(), "s27_guizi20");
    tap("s27_guizi20/return");
    EXPECT_FALSE(shown("scene27/btn_21"));
}

TEST_F(CaseOnePlay, FromTheLobbyToTheOpenFrontDoor) {
    takeTheKey();
    openRoom12();
    findTheGuestBook();
    tap("scene27/btn_20");
    tap("s27_guizi20/bolt/click", 0.2f);
    EXPECT_TRUE(shown("s27_guizi20/boltHint")) << "the guest book alone opens nothing";
    tap("s27_guizi20/return");
    nameTheCulprit();
    tap("scene27/btn_20");
    tap("s27_guizi20/bolt/click", 0.2f);
    EXPECT_EQ(top(), "scene27");
    EXPECT_FALSE(shown("scene27/btn_20"));
    EXPECT_TRUE(shown("scene27/btn_21"));
    tap("PanelManager/bg/jujue");  // the rating prompt of the open door, refused
    tap("scene27/btn_21");         // the farewell, then the ending
    ASSERT_TRUE(world().find(kPage + std::string("PanelManager/pass")));
    tap("PanelManager/pass", 0.5f);
    EXPECT_EQ(game::GameManager::GetIsPassOver(world()), 1);
    game->wait(2.1f);
    EXPECT_EQ(world().find("Canvas_ui/Root")->childCount(), 4u)
        << "the tap cue, the in-game UI, the item caption, the ending (the black screen gone)";
}

// The key's drawer slides shut, the lock's key pops in and the guest book flies to the bar before
// the player sees their completions; a run killed in that half second still has every row the tap
// earned, and the case can still be finished.
TEST_F(CaseOnePlay, ACompletionShownLaterIsSavedInTheFrameOfItsTap) {
    tap("scene27/btn_1");
    tap("s27_guizi1/bell/click", 0.7f);
    ASSERT_TRUE(game->tap(std::string(kPage) + "s27_guizi1/drawer/mask/item").ok);
    auto afterKey = killedNow();
    game->wait(1.5f);
    tap("s27_guizi1/return");
    tap("scene27/btn_2");
    select("g1_key");
    ASSERT_TRUE(game->tap(std::string(kPage) + "s27_guizi2/lock/click").ok);
    auto afterLock = killedNow();
    game->wait(2.0f);
    tap("scene27/btn_10", 1.1f);
    tap("scene28/btn_1");
    tap("s28_guizi1/handle/click");
    ASSERT_TRUE(game->tap(std::string(kPage) + "s28_guizi1/wardrobe/root/book/mask/item").ok);
    auto afterBook = killedNow();

    start(afterKey->str());
    EXPECT_EQ(db().GetOverGuiZi(1, 27, 1), 1);
    EXPECT_TRUE(holds("g1_key"));
    EXPECT_TRUE(db().GetGetItemState("g1_key", 1));

    start(afterLock->str());
    EXPECT_EQ(db().GetOverGuiZi(1, 27, 2), 1);
    EXPECT_FALSE(holds("g1_key"));
    EXPECT_TRUE(db().GetPutItemState("g1_key", 1, 27));
    EXPECT_EQ(db().GetGuiZiState("s27_door12", 1, 27), 1);
    EXPECT_EQ(db().GetAllCanOpenName(1, 27), "10");
    EXPECT_EQ(db().GetAllDontCanOpenName(1, 27), "2");
    tap("s27_guizi2/return");
    ASSERT_EQ(top(), "scene27");
    EXPECT_TRUE(shown("scene27/btn_10"));
    EXPECT_FALSE(shown("scene27/btn_2"));

    start(afterBook->str());
    EXPECT_EQ(db().GetOverGuiZi(1, 28, 1), 1);
    tap("s28_guizi1/return");
    tap("scene28/btn_9", 1.1f);
    nameTheCulprit();
    tap("scene27/btn_20");
    tap("s27_guizi20/bolt/click", 0.2f);
    EXPECT_TRUE(shown("scene27/btn_21")) << "the front door opens";
}

// The porter's questioning goes on where it stood after a restart: a wrong answer leaves the
// question where it was, the right one puts the next, and the last shows his cuff for good.
TEST_F(CaseOnePlay, ThePorterIsQuestionedInTurnAcrossARestart) {
    auto answer = [&](int option, float thenWait = 0.7f) {
        tap("PanelManager/info/" + std::to_string(option), thenWait);
        tap("PanelManager/pass", 0.5f);
    };
    tap("scene27/btn_3", 1.1f);
    tap("scene29/btn_1", 1.1f);
    tap("scene30/btn_3", 0.5f);
    answer(1);
    EXPECT_FALSE(shown("s30_guizi3/q1"));
    EXPECT_TRUE(shown("s30_guizi3/q2"));
    EXPECT_TRUE(world().find(kPage + std::string("PanelManager/info/1"))) << "asked at once";

    auto killed = killedNow();
    start(killed->str());
    ASSERT_EQ(top(), "s30_guizi3");
    EXPECT_TRUE(shown("s30_guizi3/q2"));
    EXPECT_FALSE(shown("s30_guizi3/q1"));
    answer(1);  // the badge again: he falls silent
    EXPECT_TRUE(shown("s30_guizi3/q2"));
    tap("s30_guizi3/return", 0.5f);
    tap("scene30/btn_3", 0.5f);
    answer(2);
    EXPECT_TRUE(shown("s30_guizi3/q3"));
    EXPECT_FALSE(game::GameManager::GetInstance(world()).GetEventIsOk("g1e_cuff"));
    answer(3);
    EXPECT_TRUE(game::GameManager::GetInstance(world()).GetEventIsOk("g1e_cuff"));
    EXPECT_TRUE(shown("s30_guizi3/done"));
    EXPECT_FALSE(shown("s30_guizi3/q3"));
    tap("s30_guizi3/return", 0.5f);
    EXPECT_TRUE(shown("scene30/btn_3/cuff"));

    start(killed->str());
    ASSERT_EQ(top(), "scene30");
    EXPECT_TRUE(shown("scene30/btn_3/cuff"));
    // As a run killed between the answer's rows and the event's recording leaves it.
    world().prefs()->deleteKey("g1e_cuff");
    tap("scene30/btn_3", 0.5f);
    EXPECT_TRUE(game::GameManager::GetInstance(world()).GetEventIsOk("g1e_cuff"));
    EXPECT_TRUE(shown("s30_guizi3/done"));
    EXPECT_FALSE(world().find(kPage + std::string("PanelManager/info/1"))) << "nothing to ask";
}

TEST_F(CaseOnePlay, AResumedCaseKeepsWhatThePlayerChanged) {
    takeTheKey();
    openRoom12();
    start();
    ASSERT_EQ(top(), "scene27");
    EXPECT_TRUE(shown("scene27/openGuiziRoot/s27_door12"));
    EXPECT_TRUE(shown("scene27/btn_10"));
    EXPECT_FALSE(shown("scene27/btn_2"));
    tap("scene27/btn_1");
    EXPECT_TRUE(shown("s27_guizi1/drawer"));  // left open
    EXPECT_FALSE(shown("s27_guizi1/drawer/mask/item"));
    tap("s27_guizi1/return");

    findTheGuestBook();
    start();
    tap("scene27/btn_10", 1.1f);
    EXPECT_FALSE(page("scene28/openGuiziRoot/s28_wardrobe/g1_guestbook")->activeSelf());
    EXPECT_TRUE(shown("scene28/openGuiziRoot/s28_wardrobe"));
    tap("scene28/btn_1");
    EXPECT_FALSE(shown("s28_guizi1/handle"));
    EXPECT_TRUE(shown("s28_guizi1/wardrobe/root"));
}

}  // namespace
