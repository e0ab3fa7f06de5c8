/*
 * Follows the invitation from the share panel to the platform, which keeps a list of the texts it
 * accepted and can be told to refuse them. The home screen tests open the panel with openShare,
 * tap copy or close, and compare that list with the message shown in the done label. The last test
 * reaches the same panel from the ending, where the share button appears only after a timed
 * sequence.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend_test_support.h"
#include "game/core/panel_manager.h"

namespace {

using frontend_test::FrontGame;

constexpr const char* kPanel = "Canvas_ui/Root/PanelManager";
constexpr const char* kPage = "https://www.sleuth.example/sleuth";

void openShare(FrontGame& g) {
    g.home();
    g.tap("Canvas_ui/Root/root/share_btn");
    g.game.wait(0.6f);
}

// One device language with the invitation it should pass on and the message that should confirm
// it.
struct Invitation {
    const char* language;
    const char* text;  // what is passed on, before the page
    const char* done;
};

class SharePanelLanguages : public ::testing::TestWithParam<Invitation> {};

TEST_P(SharePanelLanguages, CopyPassesTheInvitationWithTheGamesPageAndSaysSo) {
    const Invitation& w = GetParam();
    FrontGame g(w.language);
    openShare(g);
    // The label has to be hidden before the first copy; otherwise the text read at the end could
    // have been there from the start.
    EXPECT_FALSE(g.shown(std::string(kPanel) + "/root/done"));
    g.tap(std::string(kPanel) + "/root/copy");
    const auto& shared = g.game.platform().sharedTexts();
    ASSERT_EQ(shared.size(), 1u);
    // The page is the same for each language and follows the translated text after a single space.
    EXPECT_EQ(shared[0], std::string(w.text) + " " + kPage);
    EXPECT_EQ(g.text(std::string(kPanel) + "/root/done"), w.done);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SharePanelLanguages,
    ::testing::Values(
        Invitation{"en-US",
                   "Can you solve the Gull Point Hotel mystery? Play the detective with me:",
                   "Copied! Paste the invitation to a friend."},
        Invitation{"ja-JP", "カモメ岬ホテルの謎が解けるかな？一緒に探偵になろう：",
                   "コピーしました！友だちに貼り付けて送りましょう。"}));

TEST(SharePanel, ASystemThatRefusesTheTextSaysItDidNotGo) {
    FrontGame g;
    // Refusal is switched on before the tap. The attempt must then leave the list empty and still
    // answer the player, and the panel stays open for the second try.
    g.game.platform().setShareWorks(false);
    openShare(g);
    g.tap(std::string(kPanel) + "/root/copy");
    EXPECT_TRUE(g.game.platform().sharedTexts().empty());
    EXPECT_EQ(g.text(std::string(kPanel) + "/root/done"),
              "This device did not take the invitation. Please try again later.");
    // A second try once the system takes it again goes through.
    g.game.platform().setShareWorks(true);
    g.tap(std::string(kPanel) + "/root/copy");
    EXPECT_EQ(g.game.platform().sharedTexts().size(), 1u);
    EXPECT_EQ(g.text(std::string(kPanel) + "/root/done"),
              "Copied! Paste the invitation to a friend.");
}

TEST(SharePanel, CloseTakesThePanelAwayWithoutPassingAnythingOn) {
    FrontGame g;
    openShare(g);
    g.tap(std::string(kPanel) + "/root/close");
    g.game.wait(0.5f);
    EXPECT_FALSE(g.shown(kPanel));
    EXPECT_TRUE(g.game.platform().sharedTexts().empty());
    // The start button is visible again, so the closed panel has left the home screen usable.
    EXPECT_TRUE(g.shown("Canvas_ui/Root/start_btn"));
}

// The ending's invitation comes after the culprit has faded in and after the promotion step,
// which waits for its panel to close when the remote switch is on.
TEST(EndingInvitation, WaitsForTheCulpritAndThePromotion) {
    for (bool promotions : {false, true}) {
        SCOPED_TRACE(promotions);
        FrontGame g;
        g.inCase();
        // Set before the ending is loaded, so the switch already has its value whenever the
        // ending's sequence looks at it.
        game::GameManager::statics(g.world()).AHOW_IN_AD = promotions;
        engine::Node* ending = game::PanelManager::GetInstance(g.world()).LoadOther(
            "Prefabs/public/gameOverShow", g.find("Canvas_ui/Root"));
        ASSERT_NE(ending, nullptr);
        // Looked up while still inactive and kept as a pointer, so that the checks below can watch
        // the same node become active. It stays valid because the ending panel is not closed
        // during the loop body.
        engine::Node* share = ending->find("afterword/share");
        ASSERT_NE(share, nullptr);
        g.game.wait(3);
        EXPECT_FALSE(share->activeInHierarchy()) << "not before the culprit is shown";
        // This makes 7 s since the ending was loaded: by now either the invitation is up or, with
        // the switch on, the promotion is holding it back.
        g.game.wait(4);
        if (promotions) {
            EXPECT_TRUE(g.shown("Canvas_ui/Root/PanelManager/promo_1"));
            EXPECT_FALSE(share->activeInHierarchy()) << "not while the promotion is on show";
            g.tap("Canvas_ui/Root/PanelManager/close");
            // Two frames are enough here, since closing the promotion releases the invitation
            // without a further delay.
            g.game.frames(2);
        }
        ASSERT_TRUE(share->activeInHierarchy());
        g.tap("Canvas_ui/Root/PanelManager/afterword/share");
        g.game.wait(0.6f);
        // The share panel opened from the ending hangs under afterword, not under Canvas_ui/Root
        // as on the home screen.
        g.tap("Canvas_ui/Root/PanelManager/afterword/PanelManager/root/copy");
        EXPECT_EQ(g.game.platform().sharedTexts().size(), 1u);
    }
}

}  // namespace
