/*
 * Covers the ways gold reaches the player on screen: the prize wheel in a case, the table that
 * turns a draw into a prize and an angle, and the popup that announces a gain. The wheel tests fix
 * the calendar day and write the spin preferences before they open the panel, then wait out the
 * turn and compare buttons, texts, gold and the day's stored count. A paid spin raises the popup,
 * which has to be dismissed before the wheel can be tapped again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/platform.h"
#include "game/frontend/whell_surf_panel.h"
#include "game/level/ui_manager.h"
#include "tests/game/frontend/frontend_test_support.h"

namespace {

using frontend_test::FrontGame;
using game::WhellSurfPanel;
using Award = game::WhellSurfPanel::Award;

constexpr const char* kWheelButton = "Canvas_ui/Root/uiPanel/Button_WheelSurf";
constexpr const char* kWheel = "Canvas_ui/Root/uiPanel/PanelManager/root";

engine::LocalDateTime day(int y, int m, int d) {
    engine::LocalDateTime t;
    t.year = y, t.month = m, t.day = d, t.hour = 12;
    return t;
}

// Each test starts inside case 1 with fast adverts. The day is fixed before the wheel is opened,
// because the spins left are stored under a key made from the date.
class Wheel : public ::testing::Test {
  protected:
    void openOn(engine::LocalDateTime when) {
        g.game.platform().setFixedTime(when);
        g.tap(kWheelButton);
        g.game.wait(0.6f);
        ASSERT_NE(WhellSurfPanel::instance(g.world()), nullptr);
    }
    void SetUp() override {
        g.quickAdverts();
        g.inCase();
    }
    std::string at(const char* child) { return std::string(kWheel) + "/" + child; }
    // A spin from its tap to the end of the homing phase.
    void spin() {
        g.tap(at("Button_Surf"));
        g.game.wait(12);
        // The wait must outlast the whole turn; a wheel still running here would leave the prize
        // unpaid and the popup not yet raised.
        ASSERT_FALSE(WhellSurfPanel::instance(g.world())->isStartRun);
        dismissPopup();
    }
    // The gold popup of a paid spin covers the wheel until "Get".
    void dismissPopup() {
        engine::NodeRef p = game::uiManager::instance(g.world())->getGoldPanel;
        // A THINK_YOU prize pays 0 gold and raises no popup, so finding none is normal and there
        // is nothing to tap.
        if (!p || !p->activeInHierarchy()) return;
        g.tapAt(p->find("Get"));
        g.game.wait(0.6f);
    }
    FrontGame g;
};

TEST_F(Wheel, TheFirstOpeningEverGivesSixSpinsWithTheFirstOneFree) {
    // No wheel preference is written beforehand, which is what makes this the first opening: 6
    // spins instead of the 5 seen once AD_FirstWhellSurfRun is 0.
    openOn(day(2025, 1, 12));
    EXPECT_EQ(g.text(at("Text_left")), "Today number of remaining：6");
    EXPECT_TRUE(g.shown(at("Button_Surf")));
    EXPECT_FALSE(g.shown(at("Button_AD")));
    EXPECT_TRUE(g.shown(at("Root_WhellSurf/frame_left/light_indicator_green")));
    EXPECT_EQ(g.text(at("Root_WhellSurf/Image_WhellSurf/Text_1")), "10 Gold");

    const int before = g.gold();
    g.tap(at("Button_Surf"));
    g.game.wait(1);
    WhellSurfPanel* wheel = WhellSurfPanel::instance(g.world());
    EXPECT_TRUE(wheel->isStartRun);
    // The prize and the stopping angle are settled while the wheel still turns, so both are noted
    // here and compared with the outcome after the stop. Despite its name, radians is compared
    // with a rotation between 0 and 360 degrees.
    const Award prize = wheel->award;
    const float target = wheel->radians;
    EXPECT_EQ(g.gold(), before) << "paid only when the spin ends";
    g.game.wait(11);
    EXPECT_FALSE(wheel->isStartRun);
    EXPECT_EQ(g.gold(), before + WhellSurfPanel::goldOf(prize));
    const float z = g.find(at("Root_WhellSurf/Image_WhellSurf"))->rotation().z;
    EXPECT_GE(z, 0.0f);
    EXPECT_LT(z, 360.0f);
    EXPECT_NEAR(z, target, 1.0f);
    // 6 - 1 = 5 must be stored under the day's key; the fallback of -1 makes a count that was not
    // written fail.
    EXPECT_EQ(g.prefs().getInt("AD_GetWhellSurfCount20250112", -1), 5);
    EXPECT_EQ(g.text(at("Text_left")), "Today number of remaining：5")
        << "in the player's language";
    // The free spin is used up, so the advert button takes the place of the spin button and the
    // light goes from green to red.
    EXPECT_TRUE(g.shown(at("Button_AD")));
    EXPECT_FALSE(g.shown(at("Button_Surf")));
    EXPECT_TRUE(g.shown(at("Root_WhellSurf/frame_left/light_indicator_red")));
}

TEST_F(Wheel, CloseIsIgnoredWhileTheWheelTurns) {
    openOn(day(2025, 1, 12));
    g.tap(at("Button_Surf"));
    g.game.wait(1);
    g.tap(at("Button_Back"));
    g.game.wait(0.6f);
    EXPECT_TRUE(g.shown(kWheel));
    // 1 + 0.6 + 11 = 12.6 seconds since the tap, more than the 12 that spin() allows for a full
    // turn, so the same button must now close the wheel.
    g.game.wait(11);
    dismissPopup();
    g.tap(at("Button_Back"));
    g.game.wait(0.6f);
    EXPECT_FALSE(g.shown(kWheel));
}

// Month and day need two digits in the key. Without the padding both dates would read 2025112, and
// the used-up count of 12 January would leave 2 November with no spins; with it, November opens
// with its own 5.
TEST_F(Wheel, TwelfthOfJanuaryAndSecondOfNovemberCountApart) {
    g.prefs().setInt("AD_FirstWhellSurfRun", 0);
    g.prefs().setInt("AD_GetWhellSurfCount20250112", 0);
    openOn(day(2025, 11, 2));
    EXPECT_EQ(g.text(at("Text_left")), "Today number of remaining：5");
    EXPECT_EQ(WhellSurfPanel::dayKey(day(2025, 1, 12)), "AD_GetWhellSurfCount20250112");
    EXPECT_EQ(WhellSurfPanel::dayKey(day(2025, 11, 2)), "AD_GetWhellSurfCount20251102");
}

TEST_F(Wheel, NoSpinsLeftHidesBothButtons) {
    // AD_FirstWhellSurfRun must be 0 here, or the opening would count as the first ever.
    g.prefs().setInt("AD_FirstWhellSurfRun", 0);
    g.prefs().setInt("AD_GetWhellSurfCount20250112", 0);
    openOn(day(2025, 1, 12));
    EXPECT_FALSE(g.shown(at("Button_Surf")));
    EXPECT_FALSE(g.shown(at("Button_AD")));
    EXPECT_EQ(g.text(at("Text_left")),
              "Today's number has been used up, tomorrow will come again!");
}

TEST_F(Wheel, TheDaysLastSpinLeavesTheNextDaysFirstSpinFree) {
    g.prefs().setInt("AD_FirstWhellSurfRun", 0);
    // One spin is left and it is already unlocked. Using it brings the count to 0, yet
    // AD_CanWhellSurfRun has to end at 1, so that the next day opens with the spin button and asks
    // for no video.
    g.prefs().setInt("AD_CanWhellSurfRun", 1);
    g.prefs().setInt("AD_GetWhellSurfCount20250112", 1);
    openOn(day(2025, 1, 12));
    spin();
    EXPECT_FALSE(g.shown(at("Button_AD")));
    EXPECT_EQ(g.prefs().getInt("AD_CanWhellSurfRun", 0), 1);
    g.tap(at("Button_Back"));
    g.game.wait(0.6f);
    openOn(day(2025, 1, 13));
    EXPECT_TRUE(g.shown(at("Button_Surf")));
}

TEST_F(Wheel, AVideoUnlocksASpinAndItsRewardAfterTheWheelClosedOnlyKeepsTheUnlock) {
    g.prefs().setInt("AD_FirstWhellSurfRun", 0);
    openOn(day(2025, 1, 12));
    g.tap(at("Button_AD"));
    g.game.wait(0.2f);
    g.tap("AdOverlay/video/watch");
    g.game.wait(0.2f);
    EXPECT_TRUE(g.shown(at("Button_Surf")));

    spin();
    g.tap(at("Button_AD"));
    g.game.wait(0.2f);
    // The panel is closed by a direct call while the video is still up. The reward then arrives
    // with no wheel to update and must only store the unlock for the next opening.
    WhellSurfPanel::instance(g.world())->ClosePanel();
    g.game.wait(0.6f);
    EXPECT_EQ(WhellSurfPanel::instance(g.world()), nullptr);
    g.tap("AdOverlay/video/watch");
    g.game.wait(0.2f);
    EXPECT_EQ(g.prefs().getInt("AD_CanWhellSurfRun", 0), 1);
}

struct DrawCase {
    int draw;
    Award award;
    int gold;
};

TEST(WheelDraws, EachDrawPaysItsPrizeAtAnAngleWithinThePrizesRange) {
    // The rows sit on the edges of the bands: 1 to 2 pays 15 gold, 3 to 5 nothing, 6 to 20 pays
    // 10, 21 to 70 pays 5, 71 to 85 pays 2 and 86 to 100 pays 1. A shifted limit therefore shows
    // up as a wrong prize.
    const DrawCase cases[] = {
        {1, Award::GOLD_15, 15},  {2, Award::GOLD_15, 15}, {3, Award::THINK_YOU, 0},
        {5, Award::THINK_YOU, 0}, {6, Award::GOLD_10, 10}, {20, Award::GOLD_10, 10},
        {21, Award::GOLD_5, 5},   {70, Award::GOLD_5, 5},  {71, Award::GOLD_2, 2},
        {85, Award::GOLD_2, 2},   {86, Award::GOLD_1, 1},  {100, Award::GOLD_1, 1},
    };
    // Every prize owns a sector of 60 degrees. The one for GOLD_10 straddles zero, so it is tested
    // in two pieces, and 360 itself is refused because a full turn has to come out as 0.
    auto inRange = [](Award a, int angle) {
        switch (a) {
            case Award::GOLD_1:
                return angle >= 31 && angle <= 90;
            case Award::GOLD_2:
                return angle >= 271 && angle <= 330;
            case Award::GOLD_5:
                return angle >= 91 && angle <= 150;
            case Award::GOLD_10:
                return (angle >= 331 && angle <= 359) || (angle >= 0 && angle <= 30);
            case Award::GOLD_15:
                return angle >= 151 && angle <= 210;
            case Award::THINK_YOU:
                return angle >= 211 && angle <= 270;
        }
        return false;
    };
    FrontGame g;
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.draw);
        bool wrapped = false;
        for (int i = 0; i < 60; ++i) {
            // num goes in as the draw and comes back as the angle, so it must be set again for
            // each try. One draw can give different angles, hence the 60 tries.
            int num = c.draw;
            EXPECT_EQ(WhellSurfPanel::WhellSurf(g.world(), num), c.award);
            EXPECT_TRUE(inRange(c.award, num)) << num;
            wrapped = wrapped || num >= 331;
        }
        EXPECT_EQ(WhellSurfPanel::goldOf(c.award), c.gold);
        // Only this sector reaches below zero, so at least one of its 60 angles must have come out
        // as 331 or more.
        if (c.award == Award::GOLD_10) {
            EXPECT_TRUE(wrapped) << "negative draws wrap past 360";
        }
    }
}

class GoldPopup : public ::testing::Test {
  protected:
    void SetUp() override { g.inCase(); }
    std::string popup() {
        engine::NodeRef p = game::uiManager::instance(g.world())->getGoldPanel;
        // Visibility and amount are folded into one string, so a single comparison tells a hidden
        // popup from one with a wrong amount.
        return p && p->activeInHierarchy() ? frontend_test::textAt(p->find("count")) : "(hidden)";
    }
    engine::Node* inner() {
        return game::uiManager::instance(g.world())->getGoldPanel->find("GetGoldPanel");
    }
    FrontGame g;
};

TEST_F(GoldPopup, EveryGainShowsItsAmountAtFullSize) {
    EXPECT_EQ(popup(), "(hidden)");
    auto& core = game::GameManager::GetInstance(g.world());
    core.setGoldCount(3);
    EXPECT_EQ(popup(), "+3");
    core.setGoldCount(4);
    // The popup shows the latest gain, not the sum, which would be +7.
    EXPECT_EQ(popup(), "+4") << "a second gain while the popup is up";

    engine::NodeRef p = game::uiManager::instance(g.world())->getGoldPanel;
    g.tapAt(p->find("Get"));
    g.game.wait(0.6f);
    EXPECT_EQ(popup(), "(hidden)");
    core.setGoldCount(5);
    EXPECT_EQ(popup(), "+5");
    // Get shrinks this inner node as it closes the popup, so the next gain has to put the scale
    // back to 1 or the popup would come up too small to see.
    EXPECT_FLOAT_EQ(inner()->scale().x, 1.0f) << "the shrink of the last Get is undone";
    core.setGoldCount(-2);
    EXPECT_EQ(popup(), "+5") << "a loss shows no popup";
}

TEST_F(GoldPopup, AGainDuringTheShrinkStaysOnScreen) {
    auto& core = game::GameManager::GetInstance(g.world());
    core.setGoldCount(3);
    engine::NodeRef p = game::uiManager::instance(g.world())->getGoldPanel;
    g.tapAt(p->find("Get"));
    g.game.wait(0.1f);
    // This gain lands 0.1 seconds into the closing shrink. When that shrink would have ended it
    // must not hide the popup, which now belongs to the new gain.
    core.setGoldCount(2);
    g.game.wait(0.6f);
    EXPECT_EQ(popup(), "+2");
}

TEST(GoldPopupTexts, TitleAndButtonFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* get;
    };
    // French stands for a language without its own texts here and is expected to get the English
    // ones.
    for (const Case& c :
         {Case{"zh-TW", "获得金币", "领取"}, Case{"ja-JP", "金貨を獲得する", "受けいれる"},
          Case{"fr-FR", "Get COINS", "Get"}}) {
        SCOPED_TRACE(c.language);
        FrontGame g(c.language);
        g.inCase();
        game::GameManager::GetInstance(g.world()).setGoldCount(1);
        g.game.frames(1);
        engine::NodeRef p = game::uiManager::instance(g.world())->getGoldPanel;
        EXPECT_EQ(frontend_test::textAt(p->find("title")), c.title);
        EXPECT_EQ(frontend_test::textAt(p->find("Get/text")), c.get);
        EXPECT_FALSE(p->find("GetDouble")->activeSelf());
    }
}

}  // namespace
