// The tip banners through the game core's facade, on the bundled templates: what shows, for how
// long, and when each callback runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/tap.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"
#include "game/data/game_tables.h"
#include "game/data/world_tables.h"
#include "game/hints/hints_test_support.h"
#include "game/hints/show_tip_over.h"

namespace {

// Each test starts on the home screen, with 0.1 s to settle before the first request.
class TipBanners : public hints_test::BundledGameTest {
  protected:
    void SetUp() override {
        BundledGameTest::SetUp();
        ASSERT_TRUE(world().loadSceneNow("home"));
        game->wait(0.1f);
    }
    game::GameManager& core() { return game::GameManager::GetInstance(world()); }
    // The texts of the tip banners on show, oldest first.
    std::vector<std::string> banners() {
        std::vector<std::string> texts;
        engine::Node* root = world().find("Canvas_ui/Root");
        // A banner is recognised by its info/Text child, so other children of the root are passed
        // over, as are hidden ones. Child order gives the oldest first, and a missing root gives
        // an empty list.
        for (std::size_t i = 0; root && i < root->childCount(); ++i) {
            engine::Node* text = root->child(i)->find("info/Text");
            if (text && root->child(i)->activeInHierarchy())
                texts.push_back(text->get<engine::Text>()->value);
        }
        return texts;
    }
};

// Tip 8 and 22 are rows of the bundled tip table.
const std::string kTip8 = "Not enough gold: clearing this case takes 20 gold coins.";
const std::string kTip22 =
    "You can't skip this yet. Search the hotel for what this puzzle needs first.";

TEST_F(TipBanners, TheFixedBannerShowsTwoSecondsThenFadesAndGoes) {
    core().showTip(8);
    game->wait(0.1f);
    EXPECT_EQ(banners(), std::vector<std::string>{kTip8});
    core().showTip(8);  // the same tip again neither restarts nor prolongs it
    // With the 0.1 s above this reaches 2.1 s, just past the two seconds on show; the next 0.6 s
    // covers the fade.
    game->wait(2.0f);
    game->wait(0.6f);
    EXPECT_TRUE(banners().empty());
}

TEST_F(TipBanners, ASecondTipReplacesTheTextAndTheFirstTimerStillEndsTheBanner) {
    core().showTip(8);
    game->wait(1.0f);
    core().showTip(22);
    game->wait(0.1f);
    EXPECT_EQ(banners(), std::vector<std::string>{kTip22});
    game->wait(1.0f);  // 2.1 s after the first request: fading
    // Now 2.7 s after the first request. Had the second tip restarted the two seconds at 1.0 s,
    // the banner would have stayed up until 3.0 s and the check below would fail.
    game->wait(0.6f);
    EXPECT_TRUE(banners().empty());
}

TEST_F(TipBanners, ATimedTipDisplacedByAnotherRunsItsCallbackFirstAndEachRunsOnce) {
    std::vector<std::string> calls;
    // Each callback records how many banners are on show at the moment it runs, so "A:1" means the
    // panel was still up and "B:0" that it was gone.
    core().showTip(8, 5.0f, [&] { calls.push_back("A:" + std::to_string(banners().size())); });
    game->wait(0.5f);
    core().showTip(22, 1.0f, [&] { calls.push_back("B:" + std::to_string(banners().size())); });
    // Checked with no wait in between: the displaced callback runs inside the second showTip call,
    // not on a later frame.
    EXPECT_EQ(calls, std::vector<std::string>{"A:1"}) << "A's callback before B's text";
    // Tip 22 is already on show, so this request is ignored together with its callback, while B's
    // callback stays in force.
    core().showTip(22, 1.0f, [&] { calls.push_back("dropped"); });
    game->wait(1.0f);
    EXPECT_EQ(calls.size(), 1u) << "B runs only once it has faded";
    game->wait(1.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:1", "B:0"})) << "B after its panel is gone";
    // This goes past the 5 s that A first asked for, so a timer left over from A would show up as
    // a third call.
    game->wait(5.0f);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TipBanners, ARequestDuringTheFadeGetsABannerOfItsOwn) {
    core().showTip(8);
    game->wait(2.2f);  // fading out
    core().showTip(22);
    game->wait(0.3f);
    EXPECT_EQ(banners().size(), 1u) << "the old one is gone, the new one is up";
    // The new banner is now 1.3 s old, within its own two seconds, while the old one's fade has
    // long ended.
    game->wait(1.0f);
    EXPECT_EQ(banners().size(), 1u) << "and it was not taken away with the old one";
}

TEST_F(TipBanners, TipZeroOnAFreshPanelShowsNothingAndLeavesNothingBehind) {
    core().showTip(0);
    game->wait(0.1f);
    EXPECT_TRUE(banners().empty());
    // The reference has to be empty too, not just the screen, because an unused panel would
    // otherwise be left behind by the request.
    EXPECT_FALSE(game::GameManager::statics(world()).tipPanelOBJ);
    bool called = false;
    core().showTip(0, 1.0f, [&] { called = true; });
    game->wait(0.1f);
    EXPECT_TRUE(banners().empty());
    EXPECT_FALSE(called) << "a request for the tip on show is dropped";
}

TEST_F(TipBanners, TheEndPanelCountsDeathsAndOffersTheWayHomeAfterFourSeconds) {
    // Stored before the panel joins the scene, because the label is filled from it: a count of 3
    // must read 1003, which is 1000 more.
    game::gamePrefs(world()).setInt("deadTimer", 3);
    auto panel = world().createDetached("over");
    panel->add<game::showTip_over>();
    // The children are attached while the panel is still detached, so gotohome and Text already
    // exist when the component starts in the scene.
    engine::Node* home = world().attach(world().createDetached("gotohome"), panel.get());
    home->setSize({200, 80});
    home->add<engine::Image>();
    engine::Node* label = world().attach(world().createDetached("Text"), panel.get());
    label->add<engine::Text>();
    world().attach(std::move(panel), world().find("Canvas_ui/Root"));
    game->wait(0.1f);
    EXPECT_EQ(label->get<engine::Text>()->value, "1003");
    EXPECT_FALSE(home->activeSelf());
    game->wait(4.0f);
    ASSERT_TRUE(home->activeSelf());
    auto tapped = game->tap("Canvas_ui/Root/over/gotohome");
    ASSERT_TRUE(tapped.ok) << tapped.message;
    // The tap's effect is read from the level marker, so the test does not have to wait for a
    // scene change.
    EXPECT_EQ(game::GameManager::statics(world()).cur_level, game::GameManager::kHomeMarker);
}

}  // namespace
