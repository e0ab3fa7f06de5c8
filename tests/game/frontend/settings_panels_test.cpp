/*
 * Checks the settings panel inside a case and the sound, about, rating, no-network and notice
 * panels over the home screen. A panel is reached by its button or loaded through the
 * PanelManager, and then appears as a node called PanelManager under its parent, which is why the
 * paths look alike. Results are read from the nodes, the audio manager, the gold count, and the
 * platform's record of opened pages and quit requests. The in-case tests share openSettings and
 * press, which also hold the waits those panels need.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/slider.h"
#include "game/core/audio_manager.h"
#include "game/core/panel_manager.h"
#include "tests/game/frontend/frontend_test_support.h"

namespace {

using frontend_test::FrontGame;

constexpr const char* kSettings = "Canvas_ui/Root/uiPanel/PanelManager";

// The settings button shows once the menus have folded away.
void openSettings(FrontGame& g) {
    g.inCase();
    // This wait has to outlast the folding of the menus; with a shorter one the tap below would
    // come before the button is on show.
    g.game.wait(10.6f);
    g.tap("Canvas_ui/Root/uiPanel/Button_setting");
    g.game.wait(0.6f);
    // A fatal assertion inside a helper returns from the helper only, so after a failure here the
    // calling test still runs on.
    ASSERT_TRUE(g.shown(std::string(kSettings) + "/root/freeTip"));
}

void press(FrontGame& g, const char* button) {
    g.tap(std::string(kSettings) + "/root/" + button);
    g.game.wait(0.3f);
}

class InGameSettings : public ::testing::Test {
  protected:
    void open() { openSettings(g); }
    // The member hides the free function of the same name, so the :: is needed to reach the
    // version that takes the game as well.
    void press(const char* button) { ::press(g, button); }
    FrontGame g;
};

TEST(InGameSettingsButtons, EveryButtonClosesThePanelAfterItsAction) {
    struct Case {
        const char* button;
        const char* page;
        const char* opens;
    };
    // The page and opens columns are checked only where a row has text in them; closing the panel
    // is checked for each row.
    const Case cases[] = {
        {"returnBtn", "", ""},
        {"pjBtn", "https://store.sleuth.example/app/sleuth", ""},
        {"voiceBtn", "", "Canvas_ui/Root/PanelManager/root/mainVoice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each button gets a game of its own, since a press closes the panel and the expected
        // count of one opened page must not include an earlier row's.
        FrontGame one;
        openSettings(one);
        ::press(one, c.button);
        FrontGame& g = one;
        EXPECT_FALSE(g.shown(std::string(kSettings) + "/root"));
        if (*c.page) {
            ASSERT_EQ(g.game.platform().openedUrls().size(), 1u);
            EXPECT_EQ(g.game.platform().openedUrls()[0], c.page);
        }
        if (*c.opens) {
            EXPECT_TRUE(g.shown(c.opens));
        }
    }
}

TEST_F(InGameSettings, HomeLeavesTheCase) {
    open();
    press("goHomeBtn");
    g.game.wait(1.6f);
    EXPECT_EQ(g.world().sceneName(), "home");
}

TEST_F(InGameSettings, FreeGoldWithoutAVideoSaysSoAndCloses) {
    open();
    press("freeTip");
    g.game.wait(0.3f);
    EXPECT_FALSE(g.shown(std::string(kSettings) + "/root"));
    engine::NodeRef box = game::GameManager::statics(g.world()).messageShowObj;
    EXPECT_TRUE(box) << "the not-ready notice";
    // quickAdverts was not called here, so there is no video to watch and the gold stays at the 20
    // a new game starts with.
    EXPECT_EQ(g.gold(), 20);
}

TEST_F(InGameSettings, FreeGoldPaysAfterThePanelHasGone) {
    // Called before the panel opens, so that a video is ready by the time freeTip is pressed;
    // watching it takes the gold from 20 to 23.
    g.quickAdverts();
    open();
    press("freeTip");
    EXPECT_FALSE(g.shown(std::string(kSettings) + "/root"));
    g.tap("AdOverlay/video/watch");
    g.game.wait(0.2f);
    EXPECT_EQ(g.gold(), 23);
}

TEST(SoundSettings, SlidersStartAtTheStoredVolumesAndSetThemAtOnce) {
    FrontGame g;
    g.home();
    auto* audio = game::audioManager::GetInstance(g.world());
    ASSERT_NE(audio, nullptr);
    // The second argument picks the channel: true is the one behind the mainVoice slider, false
    // the one behind effectVoice. The two volumes differ so that swapped channels would show up,
    // and they are set before the panel opens because the sliders take their start values from
    // them.
    audio->SetVolume(0.3f, true);
    audio->SetVolume(0.7f, false);
    g.tap("Canvas_ui/Root/root/voice_btn");
    g.game.wait(0.6f);
    const std::string root = "Canvas_ui/Root/PanelManager/root/";
    auto slider = [&](const char* name) {
        return g.find(root + name)->get<engine::Slider>()->value();
    };
    EXPECT_FLOAT_EQ(slider("mainVoice"), 0.3f);
    EXPECT_FLOAT_EQ(slider("effectVoice"), 0.7f);
    EXPECT_FLOAT_EQ(audio->GetVolume(true), 0.3f) << "opening the panel changes nothing";
    EXPECT_FLOAT_EQ(audio->GetVolume(false), 0.7f);

    g.find(root + "effectVoice")->get<engine::Slider>()->setValue(0.25f);
    EXPECT_FLOAT_EQ(audio->GetVolume(false), 0.25f);
    const auto left = g.find(root + "mainVoice")->worldPosition();
    // The tap lands 199 units left of the slider's position, close to its lower end but not
    // exactly on it, hence the tolerance of 0.01 around 0.
    ASSERT_TRUE(g.game.script()
                    .runLine("tap " + std::to_string(left.x - 199) + " " + std::to_string(left.y))
                    .ok);
    EXPECT_NEAR(audio->GetVolume(true), 0.0f, 0.01f);

    g.tap(root + "close");
    g.game.wait(0.5f);
    EXPECT_FALSE(g.shown(root));
}

TEST(AboutPanel, TheWebsiteButtonStaysAndCloseShowsTheHomeScreen) {
    FrontGame g;
    g.home();
    g.tap("Canvas_ui/Root/root/about_btn");
    g.game.wait(0.6f);
    const std::string root = "Canvas_ui/Root/PanelManager/root/";
    // The page opens while the panel stays up; the taps on support and close below depend on that.
    g.tap(root + "btn");
    ASSERT_EQ(g.game.platform().openedUrls().size(), 1u);
    EXPECT_EQ(g.game.platform().openedUrls()[0], "https://www.sleuth.example");
    g.tap(root + "support");
    g.game.wait(0.6f);
    // The prompt is loaded under the about panel, so its path has two PanelManager levels. It is
    // destroyed directly, without going through its own buttons, to leave only the about panel to
    // be closed.
    const std::string prompt = "Canvas_ui/Root/PanelManager/PanelManager";
    EXPECT_TRUE(g.shown(prompt + "/root/LookVedio")) << "the rate-and-watch prompt";
    g.world().destroyImmediate(g.find(prompt));
    g.tap(root + "close");
    g.game.wait(0.6f);
    EXPECT_FALSE(g.shown(root));
    EXPECT_TRUE(g.shown("Canvas_ui/Root/root"));
}

// One device language with the button texts expected for it; firstLine needs to hold only the
// beginning of the longer text.
struct RatingCase {
    const char* language;
    const char* refuse;
    const char* rate;
    const char* firstLine;
};

class RatingPrompt : public ::testing::TestWithParam<RatingCase> {};

TEST_P(RatingPrompt, SpeaksTheDeviceLanguage) {
    const RatingCase& c = GetParam();
    FrontGame g(c.language);
    g.home();
    game::PanelManager::GetInstance(g.world()).LoadOther("Prefabs/public/PJPanel",
                                                         g.find("Canvas_ui/Root"));
    g.game.wait(0.6f);
    const std::string bg = "Canvas_ui/Root/PanelManager/bg/";
    EXPECT_EQ(g.text(bg + "jujue/Text"), c.refuse);
    EXPECT_EQ(g.text(bg + "goto/Text"), c.rate);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with firstLine; otherwise the result is npos.
    EXPECT_EQ(g.text(bg + "tex1").rfind(c.firstLine, 0), 0u);
    g.tap(bg + "goto");
    g.game.wait(0.1f);
    EXPECT_FALSE(g.shown(bg));
    ASSERT_EQ(g.game.platform().openedUrls().size(), 1u);
}

// The es-ES row expects English wording, so it covers a device language that falls back to
// English.
INSTANTIATE_TEST_SUITE_P(
    Languages, RatingPrompt,
    ::testing::Values(RatingCase{"zh-CN", "拒绝", "评价", "感谢您下载我们的游戏"},
                      RatingCase{"zh-TW", "拒絕", "評價", "感謝您下載我們的遊戲"},
                      RatingCase{"ja-JP", "断ります", "評価します", "私たちのゲーム"},
                      RatingCase{"ko-KR", "거부", "평가", "우리의 게임을"},
                      RatingCase{"es-ES", "Refuse", "Evaluation", "Thank you for downloading"}));

TEST(NoNetwork, TheLeaveButtonQuits) {
    FrontGame g;
    g.home();
    game::PanelManager::GetInstance(g.world()).LoadOther("Prefabs/public/NoNetPanel",
                                                         g.find("Canvas_ui/Root"));
    g.game.wait(0.6f);
    const std::string root = "Canvas_ui/Root/PanelManager/root/";
    EXPECT_EQ(g.text(root + "taitl"), "No Network");
    EXPECT_EQ(g.text(root + "leaveGame/Text"), "Quit Game");
    g.tap(root + "leaveGame");
    // The test platform records the request and the process keeps running, so it can be read
    // straight after the tap.
    EXPECT_TRUE(g.game.platform().quitRequested());
}

TEST(Notice, GoesByItselfAfterThreeSeconds) {
    FrontGame g;
    g.home();
    game::GameManager::GetInstance(g.world()).showUpdataSJ();
    // The two waits bracket the three seconds: at 2.8 s the notice must still be up, at 3.2 s the
    // whole panel must be gone.
    g.game.wait(2.8f);
    EXPECT_TRUE(g.shown("Canvas_ui/Root/PanelManager/Text"));
    g.game.wait(0.4f);
    EXPECT_FALSE(g.shown("Canvas_ui/Root/PanelManager"));
}

}  // namespace
