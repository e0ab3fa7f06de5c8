/*
 * Drives the home screen from a fresh install to a finished game: the consent and welcome panels,
 * the music, the start button, the gold label, the panels and web pages behind the buttons, and
 * the texts in four languages. Most tests go through home(), which stores the consent and the
 * welcome as already seen. Those about the first run load the scene themselves, since the helper
 * would suppress the very panels they look for.
 */
#include <gtest/gtest.h>

#include "game/core/audio_manager.h"
#include "support/temp_dir.h"
#include "tests/game/frontend/frontend_test_support.h"

namespace {

using frontend_test::FrontGame;

constexpr const char* kConsent = "Canvas_ui/Root/FirstInPanel";
constexpr const char* kAccept = "Canvas_ui/Root/FirstInPanel/root/Button_EnterGame";
constexpr const char* kOverlay = "Canvas_ui/Root/PanelManager";

TEST(HomeScreen, AFreshInstallAsksForConsentBeforeTheWelcomeAndShowsEachOnce) {
    // The folder outlives both games. The inner block ends the first one before the second opens
    // the same data, as a restart of the program would.
    test_support::TempFolder data;
    {
        FrontGame g("en-US", data.str());
        g.world().loadSceneNow("home");
        g.game.wait(0.5f);
        EXPECT_TRUE(g.shown(kConsent));
        EXPECT_FALSE(g.shown(kOverlay)) << "the welcome waits for the consent";
        EXPECT_EQ(g.text("Canvas_ui/Root/root/Gold/Text"), "20");
        EXPECT_EQ(g.text("Canvas_ui/Root/start_btn/Text"), "Investigate");

        g.tap("Canvas_ui/Root/FirstInPanel/root/Button_Private");
        // The count is asserted first, so a page that did not open stops the test before element 0
        // is read.
        ASSERT_EQ(g.game.platform().openedUrls().size(), 1u);
        EXPECT_EQ(g.game.platform().openedUrls()[0], "https://www.sleuth.example/privacy");
        EXPECT_TRUE(g.shown(kConsent));

        g.tap(kAccept);
        g.game.wait(0.6f);
        EXPECT_FALSE(g.shown(kConsent));
        // The fallback is 1, so reading 0 proves that accepting really stored the consent.
        EXPECT_EQ(g.prefs().getInt("CM_FirstInGame", 1), 0);
        EXPECT_EQ(g.text(std::string(kOverlay) + "/root/title"), "Welcome, Detective");
        g.tap(std::string(kOverlay) + "/root/close");
        g.game.wait(0.5f);
        EXPECT_FALSE(g.shown(kOverlay));
    }
    // The second run finds the stored answers, so neither the consent nor the welcome may come
    // back.
    FrontGame again("en-US", data.str());
    again.world().loadSceneNow("home");
    again.game.wait(0.5f);
    EXPECT_FALSE(again.shown(kConsent));
    EXPECT_FALSE(again.shown(kOverlay));
}

TEST(HomeScreen, TheMainMusicStartsAfterASecond) {
    FrontGame g;
    g.home();
    // home() has already waited 0.5 seconds; 0.7 more makes 1.2, just past the second after which
    // the music is due.
    g.game.wait(0.7f);
    auto* audio = game::audioManager::GetInstance(g.world());
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->PlayingMainAudioName, "music/mainMusic");
}

TEST(HomeScreen, StartEntersCaseOneOrAsksToRestartOnceTheGameIsFinished) {
    {
        FrontGame g;
        g.home();
        g.tap("Canvas_ui/Root/start_btn");
        g.game.wait(1.6f);
        EXPECT_EQ(g.world().sceneName(), "gameScene");
        EXPECT_EQ(game::GameManager::GetCurLevel(g.world()), 1);
    }
    FrontGame g;
    // The finished flag is set before the home scene loads, and the same button must then ask
    // first and stay on the home scene instead of entering a case.
    g.prefs().setInt("IsPassOver", 1);
    g.home();
    g.tap("Canvas_ui/Root/start_btn");
    g.game.wait(0.5f);
    EXPECT_EQ(g.world().sceneName(), "home");
    EXPECT_TRUE(g.shown(std::string(kOverlay) + "/root/yes")) << "the restart confirmation";
}

TEST(HomeScreen, ACaseInProgressIsContinued) {
    FrontGame g;
    // A stored current level is what turns the label from Investigate into Continue.
    g.prefs().setInt("curLevel", 1);
    g.home();
    EXPECT_EQ(g.text("Canvas_ui/Root/start_btn/Text"), "Continue");
}

TEST(HomeScreen, TheGoldLabelFollowsEveryChange) {
    FrontGame g;
    g.home();
    // The amount is added to the 20 gold of a fresh game: 20 - 7 = 13, with no frame stepped
    // before the label is read.
    game::GameManager::GetInstance(g.world()).setGoldCount(-7);
    EXPECT_EQ(g.text("Canvas_ui/Root/root/Gold/Text"), "13");
}

// Each row fills in either opens or page and leaves the other empty. All panels appear under the
// same overlay node, so a child that belongs to the wanted panel is looked up to tell them apart.
TEST(HomeScreen, ButtonsOpenTheirPanelsAndPages) {
    struct Case {
        const char* button;
        const char* opens;  // a path under the overlay, or "" when a page opens
        const char* page;
    };
    const Case cases[] = {
        {"Canvas_ui/Root/root/voice_btn", "/root/mainVoice", ""},
        {"Canvas_ui/Root/root/about_btn", "/root/btn", ""},
        {"Canvas_ui/Root/root/guide_btn", "/root/next", ""},
        {"Canvas_ui/Root/root/Gold", "/root/ok", ""},
        {"Canvas_ui/Root/root/reData_btn", "/root/yes", ""},
        {"Canvas_ui/Root/root/caseMap_btn", "/homeBtn", ""},
        {"Canvas_ui/Root/root/caseGrid_btn", "/root/return", ""},
        {"Canvas_ui/Root/root/share_btn", "/root/copy", ""},
        {"Canvas_ui/Root/root/dianZan_btn", "", "https://store.sleuth.example/app/sleuth"},
        {"Canvas_ui/Root/root/wb_btn", "", "https://social.sleuth.example/sleuth"},
        {"Canvas_ui/Root/root/feaceBook_btn", "", "https://social.sleuth.example/sleuth-first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A new game for every row, so an overlay or an opened page left by the previous button
        // cannot satisfy or block the next one.
        FrontGame g;
        g.home();
        g.tap(c.button);
        g.game.wait(0.6f);
        // Tests the first character: an empty path means that the button opens a web page instead
        // of a panel.
        if (*c.opens) {
            EXPECT_TRUE(g.shown(std::string(kOverlay) + c.opens));
        } else {
            ASSERT_EQ(g.game.platform().openedUrls().size(), 1u);
            EXPECT_EQ(g.game.platform().openedUrls()[0], c.page);
        }
    }
}

TEST(HomeScreen, TheHiddenButtonsStayHidden) {
    FrontGame g;
    g.home();
    EXPECT_FALSE(g.shown("Canvas_ui/Root/root/MoreGame_btn"));
}

}  // namespace

namespace {

// The expected words for one language: the label of the map button and the accept button of the
// consent panel.
struct HomeWords {
    const char* language;
    const char* caseMap;
    const char* accept;
};

class HomeScreenLanguages : public ::testing::TestWithParam<HomeWords> {};

TEST_P(HomeScreenLanguages, EveryTextComesFromTheTablesInTheDeviceLanguage) {
    const HomeWords& w = GetParam();
    frontend_test::FrontGame g(w.language);
    // The scene is loaded without home(), because the accept text can only be read while the
    // consent panel is still up.
    g.world().loadSceneNow("home");
    g.game.wait(0.5f);
    EXPECT_EQ(g.text("Canvas_ui/Root/root/caseMap_btn/Text"), w.caseMap);
    EXPECT_EQ(g.text("Canvas_ui/Root/FirstInPanel/root/Button_EnterGame/Text"), w.accept);
    EXPECT_NE(g.text("Canvas_ui/Root/Title"), "");
    EXPECT_NE(g.text("Canvas_ui/Root/start_btn/Text"), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeScreenLanguages,
                         ::testing::Values(HomeWords{"zh-CN", "案件地图", "同意并进入"},
                                           HomeWords{"zh-TW", "案件地圖", "同意並進入"},
                                           HomeWords{"ja-JP", "事件マップ", "同意して始める"},
                                           HomeWords{"en-US", "Case Map", "Accept and Play"}));

}  // namespace
