/*
 * Covers the promotion of other games: parsing the downloaded list, the panel that shows its
 * entries with their icons, and the full-screen promotion inside the game. The panel tests talk to
 * a local HTTP server that serves config.txt and one picture per key, so they have to let real
 * time pass as well as game time. Routes and allowed hosts must be set before the list is first
 * asked for. Opened pages are read back from the test platform, and the server's request log shows
 * what was downloaded and how often.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/frontend/frontend_settings.h"
#include "game/frontend/more_game_manager.h"
#include "game/frontend/promotion_panels.h"
#include "support/local_http_server.h"
#include "tests/game/frontend/frontend_test_support.h"

namespace {

using frontend_test::FrontGame;
using test_support::HttpReply;

// The result is used without a check, so the name must be that of a bundled picture.
std::string png(const char* name) {
    return *engine::readFile(std::string(SLEUTH_CONTENT_DIR) + "/ui/frontend/" + name + ".png");
}

HttpReply picture(const std::string& bytes) {
    HttpReply r;
    r.body = bytes;
    r.contentType = "image/png";
    return r;
}

// One allowed host and a cap of 4 lines, small enough for the tests to go past both.
game::frontend::FrontendSettings allowing() {
    game::frontend::FrontendSettings s;
    s.promotionHosts = {"store.sleuth.example"};
    s.promotionMaxLines = 4;
    return s;
}

TEST(PromotionList, KeepsOnlyWellFormedLinesOfOtherGamesToAllowedPages) {
    struct Case {
        const char* line;
        bool kept;
    };
    const Case cases[] = {
        {"https://store.sleuth.example/a|1|700", true},
        {"  http://store.sleuth.example/b \r|2|701", true},
        {"https://store.sleuth.example/own|3|625", false},  // this game
        {"https://store.sleuth.example/c|4", false},
        {"https://store.sleuth.example/c|4|702|x", false},
        {"https://store.sleuth.example/c|x4|702", false},
        {"https://store.sleuth.example/c|12345|702", false},
        {"https://evil.example/c|5|702", false},
        {"https://store.sleuth.example.evil.example/c|5|702", false},
        {"https://store.sleuth.example@evil.example/c|5|702", false},
        {"javascript:alert(1)|5|702", false},
        {"file:///etc/passwd|5|702", false},
    };
    engine::Log log;
    log.setEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto games = game::parsePromotionList(c.line, "625", allowing(), log);
        EXPECT_EQ(games.size(), c.kept ? 1u : 0u);
    }
    // Counting kept lines does not show the trimming, so this one is parsed again: the space and
    // carriage return before the bar must be gone from the address.
    auto two =
        game::parsePromotionList("https://store.sleuth.example/b \r|2|701", "625", allowing(), log);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].address, "https://store.sleuth.example/b");
}

TEST(PromotionList, ReadsAtMostTheLineCap) {
    engine::Log log;
    log.setEcho(false);
    std::string body;
    // Nine lines that are all well formed, so with 4 kept only the cap can have dropped the other
    // five.
    for (int i = 1; i <= 9; ++i)
        body += "https://store.sleuth.example/g" + std::to_string(i) + "|" + std::to_string(i) +
                "|70" + std::to_string(i) + "\n";
    EXPECT_EQ(game::parsePromotionList(body, "625", allowing(), log).size(), 4u);
}

// Frames with real time between them, until `done` or 5 s: the server answers on its own threads.
void settle(FrontGame& g, const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        g.game.frames(1);
    }
    // The answer may arrive in the last frame of the loop; this extra game time lets the panel
    // finish opening.
    g.game.wait(0.6f);
}

class MoreGames : public ::testing::Test {
  protected:
    void start() {
        ASSERT_TRUE(server.start());
        // The server must be running before its address is copied into the settings, and the
        // settings must be in place before openList(), which starts the download.
        auto& s = game::frontend::frontendSettings(g.world());
        s.promotionServer = server.url("/");
        s.promotionHosts = {"store.sleuth.example"};
    }
    void serve(const std::string& list) {
        server.route("/config.txt", {200, list});
        start();
    }
    void openList() {
        g.home();
        g.tap("Canvas_ui/Root/root/moreList_btn");
        settle(g, [this] {
            // Both conditions are needed: downloading() could also be false before the request has
            // gone out, and a logged request alone does not mean that the icons have arrived.
            return requestsOf("config") >= 1 &&
                   !game::MoreGameManager::GetInstance(g.world()).downloading();
        });
    }
    int requestsOf(const std::string& part) {
        auto r = server.requests();
        return int(std::count_if(r.begin(), r.end(), [&](const std::string& t) {
            return t.find(part) != std::string::npos;
        }));
    }
    // The key appears twice in the path, so entry(1) ends in item1/1.
    std::string entry(int key) {
        const std::string k = std::to_string(key);
        return "Canvas_ui/Root/PanelManager/root/Scroll View/Viewport/Content/item" + k + "/" + k;
    }
    // Members are destroyed in reverse order, so the game goes away before the server it talks to.
    test_support::LocalHttpServer server;
    FrontGame g;
};

TEST_F(MoreGames, ListsTheOtherGamesWithTheirIconsAndOpensTheirPages) {
    // Icons are requested by key, so the line with key 2 fetches /2.PNG. There is no route for key
    // 3, because the game's own line must not cause a request at all.
    server.route("/1.PNG", picture(png("close")));
    server.route("/2.PNG", picture(png("light_red")));
    server.route("/0.PNG", picture(png("light_green")));
    serve(
        "https://store.sleuth.example/one|1|700\n"
        "https://store.sleuth.example/own|3|625\n"
        "https://store.sleuth.example/two|2|701\r\n"
        "https://store.sleuth.example/zero|0|702\n");
    openList();
    EXPECT_EQ(requestsOf("/config.txt?v="), 1);
    EXPECT_EQ(requestsOf("/3.PNG"), 0) << "this game's own line is skipped";
    EXPECT_EQ(requestsOf("/0.PNG"), 1) << "key 0 is downloaded";
    EXPECT_EQ(g.text("Canvas_ui/Root/PanelManager/root/biaoti"), "More Games");
    EXPECT_TRUE(g.shown(entry(1)));
    EXPECT_TRUE(g.shown(entry(2)));
    EXPECT_FALSE(g.shown(entry(0))) << "but never listed";
    // The entry itself and its goto child both lead to the game's page.
    g.tap(entry(1));
    g.tap(entry(2) + "/goto");
    const auto& opened = g.game.platform().openedUrls();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://store.sleuth.example/one");
    EXPECT_EQ(opened[1], "https://store.sleuth.example/two");

    // Later requests are answered from memory.
    g.tap("Canvas_ui/Root/PanelManager/root/close");
    g.game.wait(0.6f);
    g.tap("Canvas_ui/Root/root/moreList_btn");
    g.game.wait(0.6f);
    EXPECT_EQ(requestsOf("/config.txt"), 1);
    EXPECT_TRUE(g.shown(entry(1)));
}

TEST_F(MoreGames, AMissingOrOversizedIconLeavesItsGameOut) {
    server.route("/1.PNG", picture(png("close")));
    server.route("/2.PNG", picture(png("home_bg")));  // 1334 x 750, over the side cap
    // Key 3 has no route, so its icon cannot be loaded, and the icon of key 2 is too large. One
    // failed icon must cost only its own entry and not the whole list.
    serve(
        "https://store.sleuth.example/one|1|700\n"
        "https://store.sleuth.example/two|2|701\n"
        "https://store.sleuth.example/three|3|703\n");
    openList();
    EXPECT_TRUE(g.shown(entry(1)));
    EXPECT_FALSE(g.shown(entry(2)));
    EXPECT_FALSE(g.shown(entry(3)));
    EXPECT_EQ(game::MoreGameManager::GetInstance(g.world()).iconInfo.size(), 1u);
}

TEST_F(MoreGames, AnOversizedListOpensNothingAndTheNextAskDownloadsAgain) {
    // 20000 characters exceed the size allowed for the list. The failure must not be remembered as
    // an answer, so the second tap has to send a second request.
    serve(std::string(20000, 'x'));
    openList();
    EXPECT_FALSE(g.shown("Canvas_ui/Root/PanelManager"));
    g.tap("Canvas_ui/Root/root/moreList_btn");
    settle(g, [this] {
        return requestsOf("/config.txt") >= 2 &&
               !game::MoreGameManager::GetInstance(g.world()).downloading();
    });
    EXPECT_EQ(requestsOf("/config.txt"), 2);
}

TEST_F(MoreGames, ASecondAskDuringTheDownloadStartsNoOther) {
    HttpReply slow{200, "https://store.sleuth.example/one|1|700\n"};
    // The delay keeps the first download open while the second call is made.
    slow.delaySeconds = 0.3;
    server.route("/config.txt", slow);
    server.route("/1.PNG", picture(png("close")));
    start();
    int told = 0;
    auto& manager = game::MoreGameManager::GetInstance(g.world());
    // The amounts make the sum readable: 10 for a call to the first subscriber, 1 for success and
    // 100 for failure told to the second. A total of 1 means one successful call to the second and
    // none to the first.
    manager.DownLoadConfig([&](bool) { told += 10; });
    manager.DownLoadConfig([&](bool ok) { told += ok ? 1 : 100; });
    settle(g, [&] { return manager.isHaveInfo; });
    EXPECT_EQ(requestsOf("/config.txt"), 1);
    EXPECT_EQ(told, 1) << "only the latest subscriber is told";
}

TEST(InGamePromotion, CloseCompletesWithoutAPageAndATapOpensTheGamesPage) {
    for (bool tapPicture : {false, true}) {
        SCOPED_TRACE(tapPicture);
        FrontGame g;
        g.home();
        int done = 0;
        // The index counts from zero, so 1 brings up promo_2. Closing and tapping the picture must
        // each run the callback exactly once, but only the tap may open a page.
        game::GameManager::GetInstance(g.world()).showInAD(1, [&] { ++done; });
        g.game.frames(1);
        EXPECT_TRUE(g.shown("Canvas_ui/Root/PanelManager/promo_2"));
        EXPECT_FALSE(g.shown("Canvas_ui/Root/PanelManager/promo_1"));
        g.tap(tapPicture ? "Canvas_ui/Root/PanelManager/promo_2"
                         : "Canvas_ui/Root/PanelManager/close");
        g.game.frames(1);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(g.shown("Canvas_ui/Root/PanelManager"));
        const auto& opened = g.game.platform().openedUrls();
        if (tapPicture) {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0], "https://store.sleuth.example/app/sleuth-manor");
        } else {
            EXPECT_TRUE(opened.empty());
        }
    }
}

TEST(InGamePromotion, WithTheSwitchOffTheTriggerCompletesAtOnce) {
    FrontGame g;
    g.inCase();
    engine::Node* n = g.world().createNode("promo", g.find("Canvas_scene/PanelRoot"));
    // Nothing here turns the switch on, so the trigger has to report completion by itself within
    // two frames; code waiting for it would otherwise never go on.
    auto* trigger = n->add<game::showInAdPanel>();
    g.game.frames(2);
    EXPECT_TRUE(trigger->completed());
    EXPECT_FALSE(g.shown("Canvas_ui/Root/PanelManager/promo_1"));
}

}  // namespace
