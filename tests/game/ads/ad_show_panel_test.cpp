/*
 * Plays the offer of gold for a watched video through taps in the game scene, with adverts from
 * the simulated network. The fixture starts the adverts, loads the scene and opens the panel, so
 * each test begins with the panel open and 20 gold. A test then taps a panel button or changes the
 * gold, and reads the labels, the gold, the banner or the panel's nodes. When a video runs, its
 * ending is chosen by a tap on the advert overlay.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/ads/ad_show_panel.h"
#include "tests/game/ads/ads_test_support.h"

namespace {

using ads_test::AdGame;
using engine::AdKind;

constexpr const char* kGoldButton = "Canvas_ui/Root/uiPanel/mask/root/Button_Gold";
constexpr const char* kGoldLabel = "Canvas_ui/Root/uiPanel/mask/root/Button_Gold/Text";
constexpr const char* kPanel = "Canvas_ui/Root/uiPanel/PanelManager/root";

// The game scene of case 1 with the adverts started, and the gold-for-video offer opened by the
// in-game gold button.
class GoldForVideo : public ::testing::Test {
  protected:
    // The network settings come in through the constructor because g is built before SetUp runs,
    // and SetUp already starts the loads.
    explicit GoldForVideo(engine::SimAdSettings sim = AdGame::quickSim()) : g(sim) {}
    void SetUp() override {
        g.start();
        g.world().loadSceneNow("gameScene");
        g.game.frames(1);
        ASSERT_TRUE(g.game.tap(kGoldButton).ok);
        g.game.wait(0.5f);
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on an
        // open panel.
        ASSERT_NE(g.world().find(kPanel), nullptr);
    }
    // A missing node and a node without a Text both give "(none)", so a wrong path shows up as a
    // failed comparison and not as a crash.
    std::string text(const std::string& path) {
        engine::Node* n = g.world().find(path);
        auto* t = n ? n->get<engine::Text>() : nullptr;
        return t ? t->value : "(none)";
    }
    AdGame g;
};

TEST_F(GoldForVideo, AVideoWatchedToItsEndPaysThreeGoldAfterThePanelHasGone) {
    EXPECT_EQ(text(std::string(kPanel) + "/gold/Text"), "20");
    EXPECT_EQ(text(std::string(kPanel) + "/lookVedioBtn/Text"), "Watch Video");
    ASSERT_TRUE(g.game.tap(std::string(kPanel) + "/lookVedioBtn").ok);
    g.game.wait(0.2f);
    // The panel is gone before the video ends, so the reward must not depend on the panel that
    // asked for it.
    EXPECT_EQ(g.world().find(kPanel), nullptr);
    EXPECT_EQ(game::Ads::adShowPanel::instance(g.world()), nullptr);
    ASSERT_TRUE(g.game.tap("AdOverlay/video/watch").ok);
    g.game.wait(0.2f);
    EXPECT_EQ(g.gold(), 23);
    EXPECT_EQ(text(kGoldLabel), "X23");
    EXPECT_EQ(game::GameManager::GetInstance(g.world()).GetCurrentAddGold(), 3);
    EXPECT_NE(g.world().find("Canvas_ui/Root/uiPanel/PanelManager"), nullptr) << "gold popup";
}

TEST_F(GoldForVideo, ASkippedVideoPaysNothing) {
    ASSERT_TRUE(g.game.tap(std::string(kPanel) + "/lookVedioBtn").ok);
    g.game.wait(0.2f);
    ASSERT_TRUE(g.game.tap("AdOverlay/video/skip").ok);
    g.game.wait(0.2f);
    EXPECT_EQ(g.gold(), 20);
    EXPECT_FALSE(g.network().showing(AdKind::Rewarded));
}

TEST_F(GoldForVideo, AGoldChangeWhileOpenShowsInThePanel) {
    // The value is added to the gold, not put in its place: 20 and -5 give 15.
    game::GameManager::GetInstance(g.world()).setGoldCount(-5);
    EXPECT_EQ(text(std::string(kPanel) + "/gold/Text"), "15");
}

TEST_F(GoldForVideo, RatingLeavesThePanelOpen) {
    ASSERT_TRUE(g.game.tap(std::string(kPanel) + "/pjBtn").ok);
    g.game.wait(0.2f);
    EXPECT_NE(g.world().find(kPanel), nullptr);
    // Fatal, since the next line reads the first entry.
    ASSERT_EQ(g.game.platform().openedUrls().size(), 1u);
    EXPECT_EQ(g.game.platform().openedUrls()[0],
              game::GameManager::statics(g.world()).settings.storePageUrl);
}

TEST_F(GoldForVideo, TheBannerShowsWhileThePanelIsOpen) {
    EXPECT_TRUE(g.network().bannerVisible());
    ASSERT_TRUE(g.game.tap(std::string(kPanel) + "/close").ok);
    g.game.wait(0.2f);
    EXPECT_EQ(g.world().find(kPanel), nullptr);
    EXPECT_FALSE(g.network().bannerVisible());
}

class GoldForVideoWithoutFill : public GoldForVideo {
  protected:
    // noVideos() is static because it runs before the base class is built, when no member of this
    // object may be used.
    GoldForVideoWithoutFill() : GoldForVideo(noVideos()) {}
    static engine::SimAdSettings noVideos() {
        auto s = AdGame::quickSim();
        s.rewarded.fill = 0;
        return s;
    }
};

TEST_F(GoldForVideoWithoutFill, NoVideoReadyShowsTheNoticeAndClosesThePanel) {
    ASSERT_TRUE(g.game.tap(std::string(kPanel) + "/lookVedioBtn").ok);
    g.game.wait(0.5f);
    EXPECT_EQ(g.world().find(kPanel), nullptr);
    EXPECT_EQ(text("Canvas_ui/Root/PanelManager/root/message1"), "Tips");
    EXPECT_EQ(g.gold(), 20);
    EXPECT_EQ(g.network().shows(AdKind::Rewarded), 0);
}

}  // namespace
