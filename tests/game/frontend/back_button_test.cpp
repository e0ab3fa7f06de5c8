/*
 * Presses back in different states of a running game and checks that one press acts on the topmost
 * thing alone, be it an advert, a message box, a close-up, a room or the question about going
 * home. Entries in a table set up a state from the lobby and list the paths that must be visible
 * or hidden afterwards; one shared test does the pressing. The game is driven through script
 * commands, and the helpers turn a failed command into a test failure. A separate test follows
 * back from a case to the home screen and on to quitting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/script.h"
#include "engine/platform/ad_sdk.h"
#include "engine/platform/sim_ad_network.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/register_components.h"
#include "support/test_game.h"

namespace {

using test_support::TestGame;

constexpr const char* kLobby = "Canvas_scene/PanelRoot/scene27";
constexpr const char* kDesk = "Canvas_scene/PanelRoot/s27_guizi1";
constexpr const char* kHallway = "Canvas_scene/PanelRoot/scene29";
constexpr const char* kRoom21 = "Canvas_scene/PanelRoot/scene30";
// Message boxes, passing hints and the go-home question all appear under this node, so its being
// visible does not tell which of them is up.
constexpr const char* kOverlay = "Canvas_ui/Root/PanelManager";
constexpr const char* kAnswer = "Canvas_ui/Root/PanelManager/root/yes";
constexpr const char* kDialogue = "Canvas_scene/PanelRoot/PanelManager/info";

TestGame::Options bundled() {
    TestGame::Options o;
    o.contentDir = SLEUTH_CONTENT_DIR;
    o.registerComponents = game::registerComponents;
    return o;
}

void play(TestGame& g, const std::string& script) {
    std::string error;
    auto steps = engine::loadScript(std::string(SLEUTH_CONTENT_DIR) + "/scripts/" + script, error);
    ASSERT_TRUE(steps) << error;
    auto r = g.script().run(*steps);
    ASSERT_TRUE(r.ok) << r.message;
}

void step(TestGame& g, const std::string& line) {
    auto r = g.script().runLine(line);
    ASSERT_TRUE(r.ok) << line << ": " << r.message;
}

// Uses an expectation command as a question: a failed one gives false instead of a test failure,
// so it serves for hidden paths too.
bool shown(TestGame& g, const char* path) {
    auto r = g.script().runLine(std::string("expect-visible ") + path);
    return r.ok;
}

struct BackCase {
    const char* name;
    std::function<void(TestGame&)> setUp;   // from the lobby of a case just entered
    std::vector<const char*> visibleAfter;  // one press later
    std::vector<const char*> hiddenAfter;
};

// GoogleTest finds this overload by the argument's type and prints the name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const BackCase& c, std::ostream* os) {
    *os << c.name;
}

// The order matters: the fill setting comes before the load, the load gets three seconds to
// finish, and a video is shown once it is ready. The last check makes sure that it is really up
// before back is pressed.
void showVideo(TestGame& g) {
    step(g, "ads video fill 1");
    engine::AdSdk& ads = g.runtime().ads();
    ads.load(engine::AdKind::Rewarded, "test", {});
    g.wait(3);
    ASSERT_TRUE(ads.isReady(engine::AdKind::Rewarded, "test"));
    ads.show(engine::AdKind::Rewarded, "test", {});
    g.wait(0.2f);
    ASSERT_TRUE(g.runtime().adSim()->showing(engine::AdKind::Rewarded));
}

// The visible list names what lies beneath the closed thing, so a press that closes two layers
// fails. In the first entry the video has to go while the close-up under it stays.
const BackCase kCases[] = {
    {"AnAdvertIsSkippedAndNothingBeneathIt",
     [](TestGame& g) {
         step(g, "tap Canvas_scene/PanelRoot/scene27/btn_1");
         g.wait(1.1f);
         showVideo(g);
     },
     {kDesk},
     {"AdOverlay/video"}},
    {"AMessageBoxClosesBeforeTheCloseUpUnderIt",
     [](TestGame& g) {
         step(g, "tap Canvas_scene/PanelRoot/scene27/btn_1");
         g.wait(1.1f);
         game::GameManager::GetInstance(g.world()).showMessage("t", "m");
         g.wait(0.5f);
     },
     {kDesk},
     {kOverlay}},
    {"APassingHintLetsThePressThroughToThePanel",
     [](TestGame& g) {
         step(g, "tap Canvas_scene/PanelRoot/scene27/btn_1");
         g.wait(1.1f);
         game::GameManager::GetInstance(g.world()).showTip(1);
         g.wait(0.2f);
         // The hint has to be up when back is pressed, otherwise this would merely repeat the
         // plain close-up case.
         ASSERT_TRUE(shown(g, "Canvas_ui/Root/PanelManager"));
     },
     {kLobby},
     {kDesk}},
    {"ADialogueKeepsThePressAndStaysOpen",
     [](TestGame& g) {
         // The hidden answer button shows that the press did not reach the scene beneath, where it
         // would have raised the go-home question.
         game::GameManager::GetInstance(g.world()).showTalk(1, {}, "Canvas_scene/PanelRoot");
         g.wait(0.5f);
         ASSERT_TRUE(shown(g, kDialogue));
     },
     {kDialogue, kLobby},
     {kAnswer}},
    {"ACloseUpGoesBackToItsScene",
     [](TestGame& g) {
         step(g, "tap Canvas_scene/PanelRoot/scene27/btn_1");
         g.wait(1.1f);
     },
     {kLobby},
     {kDesk, kOverlay}},
    {"ARoomGoesBackOneLevelOnly",
     [](TestGame& g) {
         // The room was entered from the hallway, so one press has to stop there and not run on to
         // the lobby.
         play(g, "lib/to_hallway.txt");
         step(g, "tap Canvas_scene/PanelRoot/scene29/btn_1");
         g.wait(1.1f);
     },
     {kHallway},
     {kRoom21, kLobby}},
    {"TheFirstSceneAsksToGoHome", [](TestGame&) {}, {kLobby, kAnswer}, {}},
    {"TheQuestionIsAnsweredNoByTheNextPress",
     [](TestGame& g) {
         // This press raises the question; the one in the shared test then answers it with no, so
         // the overlay goes and the lobby stays.
         g.script().back();
         g.wait(0.5f);
     },
     {kLobby},
     {kOverlay}},
};

class BackButtonOrder : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackButtonOrder, OnePressClosesOnlyTheTopmostThing) {
    const BackCase& c = GetParam();
    TestGame g(bundled());
    ASSERT_TRUE(g.runtime().start());
    play(g, "lib/enter_case.txt");
    c.setUp(g);
    g.script().back();
    // Visibility is checked after this wait, so that the panels have time to change.
    g.wait(1.1f);
    for (const char* path : c.visibleAfter)
        EXPECT_TRUE(shown(g, path)) << path << " should still be shown";
    for (const char* path : c.hiddenAfter)
        EXPECT_FALSE(shown(g, path)) << path << " should be gone";
    EXPECT_FALSE(g.platform().quitRequested());
}

// The entry names become test names, so they have to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(States, BackButtonOrder, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(BackButton, GoesHomeThenQuitsOnlyWhenTheAnswerIsYes) {
    TestGame g(bundled());
    ASSERT_TRUE(g.runtime().start());
    play(g, "lib/enter_case.txt");
    g.script().back();
    g.wait(0.5f);
    step(g, std::string("tap ") + kAnswer);
    g.wait(2.5f);
    EXPECT_EQ(g.world().sceneName(), "home");
    EXPECT_FALSE(g.platform().quitRequested()) << "going home is not quitting";
    g.script().back();
    g.wait(0.5f);
    // The same answer button served the go-home question, so the text is checked first to be sure
    // that yes now means quitting.
    step(g, "expect-text Canvas_ui/Root/PanelManager/root/Text Quit the Game");
    step(g, std::string("tap ") + kAnswer);
    EXPECT_TRUE(g.platform().quitRequested());
}

}  // namespace
