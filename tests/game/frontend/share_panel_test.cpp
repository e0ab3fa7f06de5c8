#include <gtest/gtest.h>

#include <string>

#include "frontend_test_support.h"

namespace {

using frontend_test::FrontGame;

constexpr const char* kPanel = "Canvas_ui/Root/PanelManager";
constexpr const char* kPage = "https://www.sleuth.example/sleuth";

void openShare(FrontGame& g) {
    g.home();
    g.tap("Canvas_ui/Root/root/share_btn");
    g.game.wait(0.6f);
}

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
    EXPECT_FALSE(g.shown(std::string(kPanel) + "/root/done"));
    g.tap(std::string(kPanel) + "/root/copy");
    const auto& shared = g.game.platform().sharedTexts();
    ASSERT_EQ(shared.size(), 1u);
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
    EXPECT_TRUE(g.shown("Canvas_ui/Root/start_btn"));
}

}  // namespace
