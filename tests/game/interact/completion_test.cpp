/*
 * Runs baseGuizi completions and closings in a test level and reads the outcome from two places:
 * the journal behind lines() and the saved data behind db(). A completion starts at onOpen(),
 * which saves, opens and closes objects, reports to a scene panel and handles items in a fixed
 * order. Opening panels also writes to the journal, so tests that compare it clear it just before
 * the call they measure. The later groups cover closing by return button, outside tap, pass button
 * and timer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "game/interact/base_guizi.h"
#include "game/save/name_list.h"
#include "interact_test_support.h"

namespace {

using game::baseGuizi;
using interact_test::InteractTest;

class Completion : public InteractTest {
  protected:
    // The component is dereferenced unchecked, so the path below PanelRoot must lead to a node
    // that carries a baseGuizi. Opened panels have (Clone) in their names, and paths must include
    // it.
    baseGuizi& container(const std::string& path) {
        return *at("Canvas_scene/PanelRoot/" + path)->get<baseGuizi>();
    }
    std::vector<std::string> journalFrom(std::size_t first) {
        return {lines().begin() + std::ptrdiff_t(first), lines().end()};
    }
};

TEST_F(Completion, RunsItsStepsInOrderAndSavesWhatTheyChanged) {
    addScenePanel();
    open("completion");
    baseGuizi& chest = container("completion(Clone)/chest");
    chest.OverEvent.add([this] { interact_test::journal(world(), "OverEvent"); });
    lines().clear();

    chest.onOpen();

    // The whole journal is compared, so a step that moves, repeats or goes missing fails the test.
    // An object activated for the first time leaves two lines, awake and then enable.
    std::vector<std::string> expected{"page:3",          // walkthrough page
                                      "store:g_new x1",  // what is saved comes first
                                      "take a use:g_a",
                                      "take a use:g_b",
                                      "open1:awake",
                                      "open1:enable",  // objects to open, in order
                                      "open2:awake",
                                      "open2:enable",    //
                                      "close1:disable",  // object to close
                                      "scene4:Over2",    // sub-goal announced to its scene panel
                                      "scene4:custom",   // the reported object's own message
                                      "scene4:ChangeValueToFlase 12",  //
                                      "lid:awake",
                                      "lid:enable",    // guiziPath below the reported object
                                      "get:g_new x1",  // new item, no flight
                                      "use:g_a",
                                      "use:g_b",       // both consumed items
                                      "btnx:disable",  // can't-open string of a built panel
                                      "btny:awake",
                                      "btny:enable",  // can-open string
                                      "OverEvent",    //
                                      "linked:disable",
                                      "self:disable",  // hides itself, and its linked object
                                      "openGuizi:w",
                                      "dontOpenGuizi:v"};  // the reported scene panel's cabinets
    EXPECT_EQ(lines(), expected);

    auto& data = db();
    // The last argument of GetOPState is the result for a key that was not saved. It is the
    // opposite of the expected value, so a missing entry cannot pass.
    EXPECT_TRUE(data.GetOPState("open1Key", 1, 4, false));
    EXPECT_EQ(data.GetGuiZiState("open1Cab", 1, 4), 1);
    EXPECT_FALSE(data.GetOPState("close1Key", 1, 4, true));
    EXPECT_EQ(data.GetOverGuiZi(1, 4, 2), 1);
    EXPECT_EQ(data.GetOverGuiZi(1, 7, 3), 1);
    EXPECT_EQ(data.GetGuiZiState("chest", 1, 4), 1);
    EXPECT_FALSE(data.GetOPState("chestKey", 1, 4, true));
    EXPECT_FALSE(data.GetOPState("linkedKey", 1, 4, true));
    // Names are kept per level and scene: x and v are filed under scene 4, z under scene 6. The
    // can-open names y and w go to a separate list.
    EXPECT_TRUE(game::hasElement(data.GetAllDontCanOpenName(1, 4), "x"));
    EXPECT_TRUE(game::hasElement(data.GetAllDontCanOpenName(1, 4), "v"));
    EXPECT_TRUE(game::hasElement(data.GetAllDontCanOpenName(1, 6), "z"));
    EXPECT_TRUE(game::hasElement(data.GetAllCanOpenName(1, 4), "y"));
    EXPECT_TRUE(game::hasElement(data.GetAllCanOpenName(1, 4), "w"));
    EXPECT_TRUE(data.GetOPState("k1", 1, 4, false));
    EXPECT_TRUE(data.GetOPState("k2", 1, 5, false));
    EXPECT_TRUE(data.GetOPState("k3", 2, 6, false));
    EXPECT_FALSE(data.GetOPState("k4", 1, 4, true));
}

// The opened object is at scale 0 and alpha 0 right after onOpen(), before time passes. Its alpha
// ends at 0.6, so a pop-in that finished fully opaque would fail.
TEST_F(Completion, AClosableContainerItOpensPopsIn) {
    addScenePanel();
    engine::Node* lid = open("completion")->find("open1");
    container("completion(Clone)/chest").onOpen();
    EXPECT_EQ(lid->scale().x, 0);
    EXPECT_EQ(lid->get<engine::Image>()->color.a, 0);
    game.wait(0.6f);
    EXPECT_FLOAT_EQ(lid->scale().x, 1);
    EXPECT_NEAR(lid->get<engine::Image>()->color.a, 0.6f, 1e-4);
}

// CallOverMethodString "1,4,2": saved in any case, announced only in its own case.
TEST_F(Completion, AnnouncesASubGoalOnlyToABuiltPanelOfTheCurrentCase) {
    struct Case {
        int currentLevel;
        bool panelBuilt;
        bool announced;
    };
    // The first case builds scene4 and the second reuses it with level 2 current, so there the
    // level alone holds the message back. The third empties the registry, which makes the panel
    // count as not built.
    for (Case c : {Case{1, true, true}, Case{2, true, false}, Case{1, false, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.currentLevel << " built " << c.panelBuilt);
        game::GameManager::statics(world()).cur_level = c.currentLevel;
        if (c.panelBuilt && !level->registry.count("scene4")) addScenePanel();
        if (!c.panelBuilt) level->registry.clear();
        // Back to 0 first: the previous round saved 1, and the check after onOpen() would pass on
        // that old value.
        db().SaveOverGuiZi(1, 4, 2, 0);
        engine::Node* n = world().createNode("stone", pageRoot());
        auto* stone = n->add<baseGuizi>();
        stone->CallOverMethodString = "1,4,2";
        lines().clear();

        stone->onOpen();

        EXPECT_EQ(db().GetOverGuiZi(1, 4, 2), 1);
        EXPECT_EQ(std::count(lines().begin(), lines().end(), "scene4:Over2"), c.announced ? 1 : 0);
        world().destroyImmediate(n);
    }
}

// The first onOpen() does the work; the second and the OtherCheck() after it add none of these
// lines. allowNextCompletion() lifts the block. The journal is not cleared in between, so the new
// run shows as a count of 2.
TEST_F(Completion, RunsOncePerCompletionHoweverOftenItIsCalled) {
    addScenePanel();
    engine::Node* n = world().createNode("stone", pageRoot());
    auto* stone = n->add<baseGuizi>();
    stone->CallOverMethodString = "1,4,2";
    stone->overGetItemName = "g_new";
    stone->overDesotryItemName = "g_a";
    lines().clear();

    stone->onOpen();
    stone->onOpen();
    stone->OtherCheck();

    EXPECT_EQ(std::count(lines().begin(), lines().end(), "store:g_new x1"), 1);
    EXPECT_EQ(std::count(lines().begin(), lines().end(), "get:g_new x1"), 1);
    EXPECT_EQ(std::count(lines().begin(), lines().end(), "take a use:g_a"), 1);
    EXPECT_EQ(std::count(lines().begin(), lines().end(), "use:g_a"), 1);
    EXPECT_EQ(std::count(lines().begin(), lines().end(), "scene4:Over2"), 1);

    stone->allowNextCompletion();
    stone->onOpen();
    EXPECT_EQ(std::count(lines().begin(), lines().end(), "get:g_new x1"), 2)
        << "a new completion runs again";
}

TEST_F(Completion, BrokenNumbersAndMissingPathsAreDiagnosticsAndTheRestGoesOn) {
    addScenePanel();
    engine::Node* n = world().createNode("stone", pageRoot());
    auto* stone = n->add<baseGuizi>();
    stone->CallObj = level->registry["scene4"];
    stone->CallOverMethodString = "1,four,2";
    // Entries are split at | and read as name~scene~level. y~4 lacks its level and is reported,
    // while x~4~1 is saved and read back with the level first, as (1, 4).
    stone->Overed_Open_guizi_string = "y~4|x~4~1";
    stone->guiziPath = "no/such/child";
    stone->overGetItemName = "g_new";
    lines().clear();

    stone->onOpen();

    auto& log = game.log();
    EXPECT_TRUE(log.contains("CallOverMethodString of stone is not level,scene,index"));
    EXPECT_TRUE(log.contains("is not name~scene~level: y~4"));
    EXPECT_TRUE(log.contains("请添加柜子物体--no/such/child"));
    EXPECT_TRUE(game::hasElement(db().GetAllCanOpenName(1, 4), "x"));
    EXPECT_EQ(std::count(lines().begin(), lines().end(), "get:g_new x1"), 1);
}

// CallObj is set, but to a node without a scene panel, so w is reported and not saved. The list
// then reads "-1", its value when nothing was saved.
TEST_F(Completion, CabinetNamesNeedAScenePanelToReportTo) {
    engine::Node* n = world().createNode("stone", pageRoot());
    auto* stone = n->add<baseGuizi>();
    stone->CallObj = world().createNode("notAScene", pageRoot());
    stone->Overed_Open_guizi = "w";
    stone->onOpen();
    EXPECT_TRUE(
        game.log().contains("Overed_Open_guizi---CallObj 为空 或 调用的物体不是主场景！！"));
    EXPECT_EQ(db().GetAllCanOpenName(1, 4), "-1");
}

class Closing : public InteractTest {
  protected:
    void SetUp() override {
        InteractTest::SetUp();
        addScenePanel();
        panel = open("closing");
    }
    engine::Node* child(const std::string& name) { return panel->find(name); }
    engine::Node* panel = nullptr;
};

TEST_F(Closing, TheReturnButtonHidesTheContainerAndSavesItHidden) {
    tap("closing(Clone)/drawer/return");
    EXPECT_FALSE(child("drawer")->activeSelf());
    EXPECT_FALSE(db().GetOPState("drawerKey", 1, 4, true));
}

// The shrinking ends between 0.1 and 0.4 seconds after a tap, so the 0.5 second wait after tapping
// bg is long enough to reveal a closing that should not have started.
TEST_F(Closing, APopUpClosesOnATapOutsideItsContentOnly) {
    engine::Node* popup = child("popup");
    tap("closing(Clone)/popup/bg");
    game.wait(0.5f);
    EXPECT_TRUE(popup->activeSelf());

    engine::Vec2 outsideBg = popup->worldPosition() + engine::Vec2{250, 0};
    game.script().tapAt(outsideBg);
    game.wait(0.1f);
    EXPECT_TRUE(popup->activeSelf()) << "hidden only when the shrinking ends";
    game.wait(0.3f);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(popup->scale().x, 0);
    EXPECT_FALSE(db().GetOPState("popupKey", 1, 4, true));
}

TEST_F(Closing, ThePassButtonSkipsOnlyWhenTheConditionHolds) {
    auto* puzzle = child("puzzle")->get<baseGuizi>();
    engine::Node* pass = child("puzzle/pass");
    EXPECT_FALSE(pass->activeSelf()) << "hidden whenever the container is enabled";
    puzzle->showPassBtn();
    EXPECT_FALSE(pass->activeSelf());

    // Called directly because the button is still hidden. The handler checks the condition itself:
    // without sub-goal 9 it asks for the hint and leaves sub-goal 3 at -1, meaning never saved.
    puzzle->passButton_click(pass);
    EXPECT_TRUE(game.log().contains("Prefabs/public/tipPanel")) << "hint tip 22 asked for";
    EXPECT_EQ(db().GetOverGuiZi(1, 4, 3), -1);

    db().SaveOverGuiZi(1, 4, 9, 1);
    puzzle->showPassBtn();
    ASSERT_TRUE(pass->activeSelf());
    tap("closing(Clone)/puzzle/pass");
    EXPECT_EQ(db().GetOverGuiZi(1, 4, 3), 1);

    // The condition still holds here, so it is the empty key alone that makes the click do
    // nothing.
    puzzle->xiaoGameIdKey.clear();
    lines().clear();
    puzzle->passButton_click(pass);
    EXPECT_TRUE(lines().empty());
}

class AutoClose : public InteractTest {
  protected:
    void SetUp() override {
        InteractTest::SetUp();
        panel = open("autoClose");
        // The panels are entered in the level's lists by hand, one for each kind. The tests expect
        // return: in the journal for the container panel and eventReturn: for the event panel.
        level->containerPanels.push_back(panel->find("autoPanel"));
        level->eventPanels.push_back(panel->find("eventPanel"));
    }
    baseGuizi& box(const std::string& path) { return *panel->find(path)->get<baseGuizi>(); }
    engine::Node* panel = nullptr;
};

TEST_F(AutoClose, ClosesTheContainerPanel0_3SecondsAfterCompletionWhenNoTimeIsSet) {
    box("autoPanel/box").onOpen();
    game.wait(0.25f);
    EXPECT_EQ(count("return:autoPanel"), 0);
    game.wait(0.1f);
    EXPECT_EQ(count("return:autoPanel"), 1);
    EXPECT_EQ(count("eventReturn:eventPanel"), 0);
}

// This box sits below root, so the close has to climb past its parent to reach the panel. Its
// delay ends between 0.9 and 1.1 seconds.
TEST_F(AutoClose, ClosesAnEventPanelThroughTheRootBetween) {
    box("eventPanel/root/box").onOpen();
    game.wait(0.9f);
    EXPECT_EQ(count("eventReturn:eventPanel"), 0);
    game.wait(0.2f);
    EXPECT_EQ(count("eventReturn:eventPanel"), 1);
}

// Both closes are pending when their boxes are destroyed. The 1.5 seconds outlast both delays, so
// a close that survived its container would show in the journal.
TEST_F(AutoClose, DoesNothingOnceTheContainerIsGone) {
    box("autoPanel/box").onOpen();
    box("eventPanel/root/box").onOpen();
    world().destroyImmediate(panel->find("autoPanel/box"));
    world().destroy(panel->find("eventPanel/root/box"));
    game.wait(1.5f);
    EXPECT_EQ(count("return:autoPanel"), 0);
    EXPECT_EQ(count("eventReturn:eventPanel"), 0);
}

}  // namespace
