/*
 * Drives the home screen's gold prompt, the introduction pages and the achievements list of a case
 * by tapping nodes by their paths, then reads back texts, visibility and the gold count. Each test
 * builds its own FrontGame, so nothing carries over from one to the next. A wait follows each tap
 * that opens or closes a panel, because the next path is looked up in whatever the scene holds at
 * that moment.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/game/frontend/frontend_test_support.h"

namespace {

using frontend_test::FrontGame;

constexpr const char* kHomeOverlay = "Canvas_ui/Root/PanelManager/root";

TEST(VideoPrompt, AWatchedVideoPaysThreeGoldAfterThePromptHasGone) {
    FrontGame g;
    g.quickAdverts();
    g.home();
    g.tap("Canvas_ui/Root/root/Gold");
    g.game.wait(0.6f);
    EXPECT_EQ(g.text(std::string(kHomeOverlay) + "/title"), "Free Gold");
    g.tap(std::string(kHomeOverlay) + "/ok");
    g.game.wait(0.6f);
    EXPECT_FALSE(g.shown(kHomeOverlay));
    g.tap("AdOverlay/video/watch");
    g.game.wait(0.2f);
    // A new game holds 20 gold, so 23 is 20 plus the video's 3. The label is read too, as it has
    // to follow the stored count.
    EXPECT_EQ(g.gold(), 23);
    EXPECT_EQ(g.text("Canvas_ui/Root/root/Gold/Text"), "23");
}

TEST(VideoPrompt, CancelClosesWithoutAVideo) {
    FrontGame g;
    g.quickAdverts();
    g.home();
    g.tap("Canvas_ui/Root/root/Gold");
    g.game.wait(0.6f);
    g.tap(std::string(kHomeOverlay) + "/cencel");
    g.game.wait(0.6f);
    EXPECT_FALSE(g.shown(kHomeOverlay));
    EXPECT_FALSE(g.shown("AdOverlay/video"));
}

TEST(IntroductionPages, NextFourTimesReachesTheLastPageAndHidesNext) {
    FrontGame g;
    g.home();
    g.tap("Canvas_ui/Root/root/guide_btn");
    g.game.wait(0.6f);
    const std::string root = kHomeOverlay;
    EXPECT_FALSE(g.shown(root + "/last"));
    const std::string first = g.text(root + "/neirong");
    // Four steps from the first page end on the fifth, where next disappears; the same four steps
    // back must give the first text again and hide last.
    for (int i = 0; i < 4; ++i) {
        g.tap(root + "/next");
        g.game.wait(0.1f);
    }
    EXPECT_FALSE(g.shown(root + "/next"));
    EXPECT_TRUE(g.shown(root + "/last"));
    EXPECT_EQ(g.text(root + "/neirong"),
              "Stuck? Hints and the walkthrough are there, and the lucky wheel pays gold.");
    for (int i = 0; i < 4; ++i) {
        g.tap(root + "/last");
        g.game.wait(0.1f);
    }
    EXPECT_EQ(g.text(root + "/neirong"), first);
    EXPECT_FALSE(g.shown(root + "/last"));
}

TEST(Achievements, EarnedLinesOfTheFileShowTheEarnedIcon) {
    FrontGame g;
    // Line n of the file belongs to entry cj n, so this marks 1 and 3 as earned and 2 as not. It
    // is written before boot loads again, so the scene starts with these contents in place.
    std::ofstream(g.game.dataDir() + "/MyData.txt") << "1\n0\n1\n";
    g.world().loadSceneNow("boot");
    g.game.frames(2);
    g.inCase();
    g.tap("Canvas_ui/Root/uiPanel/mask/root2/chenjiu");
    g.game.wait(0.6f);
    const std::string content =
        "Canvas_ui/Root/uiPanel/PanelManager/root/Scroll View/Viewport/Content/";
    EXPECT_EQ(g.text("Canvas_ui/Root/uiPanel/PanelManager/root/biaoti"), "Achievements");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string entry = content + "cj" + std::to_string(i + 1);
        // The index counts from 0 and the nodes from 1: i == 1 is cj2, the line holding 0, which
        // alone shows icon/2.
        EXPECT_EQ(g.shown(entry + "/icon/1"), i != 1);
        EXPECT_EQ(g.shown(entry + "/icon/2"), i == 1);
    }
    EXPECT_EQ(g.text(content + "cj1/miaoshu"), "Entered the Gull Point Hotel.");
}

}  // namespace
