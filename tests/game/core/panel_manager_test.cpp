/*
 * Exercises the panel stack: pushing, going back, hiding, overlays and the timed removal of hidden
 * panels. The visible page hangs under Canvas_scene/PanelRoot; a hidden one moves under the
 * manager's own node and gets a time stamp in AutoDestoryPanelList, and a sweep destroys it when
 * the stamp is old enough. The stack entry outlives its object, and panelListInfo, kept in step
 * with panelList, holds what is needed to build the panel again. The stepped clock lets the tests
 * cross these time limits without really waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core_test_support.h"
#include "engine/input/tap.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"

namespace {

using game::GameManager;
using game::PanelManager;

class PanelStack : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.world().loadSceneNow("panels"));
        core_test::keepSwitchLocal(game.world());
    }
    PanelManager& pm() { return PanelManager::GetInstance(game.world()); }
    engine::Node* pageRoot() { return game.world().find("Canvas_scene/PanelRoot"); }
    engine::Node* push(const char* name, bool hideLast = true, bool autoDestroy = true) {
        return pm().Load("panels/", name, hideLast, autoDestroy);
    }
    std::string savedTop() { return GameManager::GetCurSceneTX(game.world()); }
    // Counts how often a panel was enabled, from the lines its journal entry wrote. Tests compare
    // with a count taken earlier, not with a fixed total.
    int enables(const std::string& tag) {
        auto& lines = game.world().classState<test_support::Journal>().lines;
        return int(std::count(lines.begin(), lines.end(), tag + ":enable"));
    }
    // Tells whether the panel is on the list of those waiting for removal.
    bool stamped(engine::Node* panel) {
        auto& list = pm().AutoDestoryPanelList;
        return std::any_of(list.begin(), list.end(),
                           [panel](const auto& e) { return e.first.get() == panel; });
    }
    // Entries whose object has been destroyed come out as null.
    std::vector<engine::Node*> stack() {
        std::vector<engine::Node*> out;
        for (auto& p : pm().panelList)
            out.push_back(p.get());
        return out;
    }

    test_support::TestGame game{core_test::options(SLEUTH_TEST_DATA_DIR "/content")};
    // Takes the game in its constructor, so it has to be declared after it: members are built in
    // the order of declaration.
    core_test::SteppedClock clock{game, 1'700'000'000};
};

TEST_F(PanelStack, ACoveredPanelGoesAfter25SecondsAndGoingBackBuildsItAgainOnTop) {
    engine::NodeRef a = push("A");
    engine::NodeRef b = push("B");
    EXPECT_EQ(a->parent(), &pm().node());
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_FALSE(engine::isShown(*a));
    EXPECT_TRUE(stamped(a.get()));
    EXPECT_EQ(b->parent(), pageRoot());
    EXPECT_EQ(savedTop(), "B");

    clock.wait(30);
    EXPECT_FALSE(a);
    // Only the object is gone. Its entry stays in the stack, which is what makes going back
    // possible.
    ASSERT_EQ(pm().panelList.size(), 2u);

    pm().lastPanel(false, false);
    // The stack was A, B with A destroyed. Going back does not shorten it here: B moves to the
    // bottom and the rebuilt A goes on top, giving B, A.
    ASSERT_EQ(pm().panelList.size(), 2u);
    engine::Node* rebuilt = pm().panelList[1].get();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->name(), "A");
    EXPECT_EQ(rebuilt->parent(), pageRoot());
    EXPECT_EQ(pageRoot()->child(pageRoot()->childCount() - 1), rebuilt);
    EXPECT_EQ(stack().front(), b.get());
    EXPECT_EQ(b->parent(), &pm().node());  // below the rebuilt panel, out of view
    EXPECT_TRUE(stamped(b.get()));
    // The info entry moves together with its panel, so index 1 now describes A. The hide flag is
    // kept as text, not as a bool.
    EXPECT_EQ(pm().panelListInfo[1].path, "panels/");
    EXPECT_EQ(pm().panelListInfo[1].heidLastPanel, "true");
    EXPECT_EQ(savedTop(), "A");
}

TEST_F(PanelStack, GoingBackWithin25SecondsShowsTheSameObject) {
    for (bool showInit : {false, true}) {
        SCOPED_TRACE(showInit);
        // Reloading the scene gives each round a new manager with an empty stack.
        ASSERT_TRUE(game.world().loadSceneNow("panels"));
        engine::NodeRef a = push("A");
        engine::NodeRef b = push("B");
        clock.wait(10);
        int before = enables("A");
        pm().lastPanel(showInit, false);
        EXPECT_EQ(stack(), std::vector<engine::Node*>{a.get()});
        EXPECT_EQ(a->parent(), pageRoot());
        EXPECT_FALSE(stamped(a.get()));
        // With showInit the returning panel is enabled once more and repeats its enable-time
        // set-up; without it the panel just comes back into view.
        EXPECT_EQ(enables("A"), before + (showInit ? 1 : 0));
        EXPECT_EQ(savedTop(), "A");
        // The closed panel waits out of view, inactive, until the sweep takes it.
        ASSERT_TRUE(b);
        EXPECT_EQ(b->parent(), &pm().node());
        EXPECT_FALSE(b->activeSelf());
        EXPECT_TRUE(stamped(b.get()));
        // B was stamped when it was closed, so these 28 seconds count from then. A lost its stamp
        // on its return and survives, although 38 seconds have passed since it was first hidden.
        clock.wait(28);
        EXPECT_FALSE(b);
        EXPECT_TRUE(a);
    }
}

TEST_F(PanelStack, AHiddenPanelLivesBetween25And27Seconds) {
    engine::NodeRef a = push("A");
    push("B");
    clock.wait(24.9f);
    EXPECT_TRUE(a);
    // 24.9 + 2.3 = 27.2 seconds, just past the upper end. The age limit is 25, and the rest leaves
    // time for the next sweep to come round.
    clock.wait(2.3f);
    EXPECT_FALSE(a);
}

TEST_F(PanelStack, PanelsPushedWithoutHidingStayInViewAndLeaveNoStamp) {
    engine::NodeRef a = push("A", false, true);
    push("B", false, true);
    EXPECT_EQ(a->parent(), pageRoot());
    // Only hiding puts a stamp on a panel, so one that stays in view is not removed however long
    // it is covered.
    EXPECT_TRUE(pm().AutoDestoryPanelList.empty());
    clock.wait(30);
    EXPECT_TRUE(a);
}

TEST_F(PanelStack, PushingAShownNameReusesItsObjectAndStacksItTwice) {
    engine::Node* a = push("A", false, false);
    engine::Node* b = push("B", false, false);
    int before = enables("A");
    EXPECT_EQ(push("A", false, false), a);
    // Three entries, two objects: the first and the last entry share one node, so a change to it
    // shows in both.
    EXPECT_EQ(stack(), (std::vector<engine::Node*>{a, b, a}));
    EXPECT_EQ(pageRoot()->child(pageRoot()->childCount() - 1), a);
    EXPECT_EQ(enables("A"), before + 1);  // its enable-time set-up runs again
}

TEST_F(PanelStack, BackWithDeletionDestroysTheTopPanel) {
    push("A");
    engine::NodeRef b = push("B");
    pm().lastPanel(false, true);
    // Destruction takes effect by the next frame. Unlike going back without deletion, the closed
    // panel is not kept hidden for reuse.
    game.frames(1);
    EXPECT_FALSE(b);
    EXPECT_EQ(pm().panelList.size(), 1u);
    EXPECT_EQ(pm().panelListInfo.size(), 1u);
}

TEST_F(PanelStack, StepsWithNothingToDoChangeNothing) {
    // Hiding or closing on an empty stack, an empty name and an unknown panel all have to leave
    // the stack as it is; the unknown one is also logged with its path.
    pm().heidPanel(false);
    pm().closePanelMethod(1, false);
    EXPECT_EQ(pm().Load("", "", true, true), nullptr);
    EXPECT_EQ(push("missing"), nullptr);
    EXPECT_TRUE(game.log().contains("panels/missing"));
    EXPECT_TRUE(pm().panelList.empty());

    engine::Node* a = push("A");
    pm().lastPanel(true, true);  // one panel: nothing below it
    // Asks for more panels than the stack holds, and the one that is there stays.
    pm().closePanelMethod(2, false);
    EXPECT_EQ(stack(), std::vector<engine::Node*>{a});
    EXPECT_EQ(a->parent(), pageRoot());

    pm().heidPanel(true);  // hides, whatever the flag says
    EXPECT_TRUE(pm().panelList.empty());
    EXPECT_EQ(a->parent(), &pm().node());
    EXPECT_FALSE(a->activeSelf());
}

// LoadOther places a panel under a parent of the caller's choice and keeps it off the stack, so
// going back does not reach it. An empty or unknown path gives null.
TEST_F(PanelStack, OverlayPanelsAreNamedAfterTheManagerAndNotStacked) {
    engine::Node* ui = game.world().find("Canvas_ui/Root");
    engine::Node* overlay = pm().LoadOther("panels/C", ui);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->name(), "PanelManager");
    EXPECT_EQ(overlay->parent(), ui);
    EXPECT_TRUE(engine::isShown(*overlay));
    EXPECT_TRUE(pm().panelList.empty());
    EXPECT_EQ(pm().LoadOther("", ui), nullptr);
    EXPECT_EQ(pm().LoadOther("panels/missing", ui), nullptr);
}

TEST_F(PanelStack, EachSceneGetsAFreshManagerWithAnEmptyStack) {
    engine::NodeRef first = &pm().node();
    push("A");
    ASSERT_TRUE(game.world().loadSceneNow("panels"));
    // This manager belongs to its scene and dies with it, unlike the persistent GameManager.
    EXPECT_FALSE(first);
    EXPECT_TRUE(pm().panelList.empty());
}

TEST_F(PanelStack, FindChildLooksAtThePageRootBeforeTheHiddenPanels) {
    engine::Node* a = push("A");
    push("B");
    EXPECT_EQ(pm().findChild("A"), a);  // hidden under the manager
    EXPECT_EQ(pm().GetPanel("B")->parent(), pageRoot());
    // Now two nodes are called A, one hidden and one on the page root; the search has to return
    // the latter.
    game.world().createNode("A", pageRoot());
    EXPECT_EQ(pm().findChild("A")->parent(), pageRoot());
    EXPECT_EQ(pm().findChild("none"), nullptr);
}

}  // namespace

// The clock counts seconds since 1970 in UTC wherever the device is: the same instant read in
// three time zones gives one count.
TEST(PanelClock, CountsUtcSecondsWhateverTheTimeZone) {
    test_support::TestGame game{core_test::options(SLEUTH_TEST_DATA_DIR "/content")};
    struct Zone {
        int hour;  // local hour of 2026-12-25 08:00:00 UTC
        int offsetHours;
    };
    // The offset is subtracted from the local hour: 16 - 8, 8 - 0 and 3 + 5 all give 8 o'clock
    // UTC.
    for (Zone z : {Zone{16, 8}, Zone{8, 0}, Zone{3, -5}}) {
        SCOPED_TRACE(z.offsetHours);
        engine::LocalDateTime t;
        t.year = 2026;
        t.month = 12;
        t.day = 25;
        t.hour = z.hour;
        t.utcOffsetSeconds = z.offsetHours * 3600;
        game.platform().setFixedTime(t);
        EXPECT_EQ(game::PanelManager::GetInstance(game.world()).getTimeC(), 1'798'185'600);
    }
}
