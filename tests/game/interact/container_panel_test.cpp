/*
 * Boots the game on panels written as JSON and plays them through taps, following container
 * panels, event panels and the containers inside them. The builder functions produce the JSON; a
 * test writes it, boots, saves states where needed, shows scene4 and taps one of its buttons to
 * reach the panel under test. Results are read from the node tree, the saved data, the log and the
 * list of played sounds. Scenes must be written before boot(), and states saved before the panel
 * is first shown, because containers take their saved state when they start.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/tap.h"
#include "engine/ui/image.h"
#include "game/interact/event_guizi_contl.h"
#include "game/interact/guizi_contl.h"
#include "game/level/scene_panel_fixture.h"

namespace {

using scene_panel_test::json;
using scene_panel_test::scenePanel;

json returnButton() {
    return {{"name", "return"}, {"rect", {0, -320, 120, 80}}, {"image", {{"color", "#f0e0c0"}}}};
}

// The panel's name ties it to the scene: scene4/btn_1 opens s4_guizi1, btn_2 opens s4_guizi2 and
// so on. The return button is appended last, so the children passed in keep their indexes, which
// one test uses to edit the JSON afterwards.
json containerPanel(const std::string& name, json fields, json children = json::array()) {
    fields["type"] = "guiziContl";
    children.push_back(returnButton());
    return {{"name", name},
            {"rect", {0, 0, 1334, 750}},
            {"image", {{"color", "#806040"}}},
            {"components", {fields}},
            {"children", children}};
}

// Containers go below root, the part that grows and shrinks. The return button is root's sibling,
// so it is not scaled with it and can be shown and hidden separately.
json eventPanel(const std::string& name, json fields, json rootChildren = json::array()) {
    fields["type"] = "Event_guiziContl";
    return {{"name", name},
            {"rect", {0, 0, 1334, 750}},
            {"image", {{"color", "#000000"}}},
            {"components", {fields}},
            {"children",
             {{{"name", "root"},
               {"rect", {0, 0, 800, 500}},
               {"image", {{"color", "#f0e6d0"}}},
               {"children", rootChildren}},
              returnButton()}}};
}

// A child carrying a container of `type` with the given fields.
json container(const std::string& name, const std::string& type, json fields,
               json children = json::array()) {
    fields["type"] = type;
    return {{"name", name},
            {"rect", {0, 0, 200, 200}},
            {"image", {{"color", "#c0a080"}}},
            {"components", {fields}},
            {"children", children}};
}

// The colour's alpha is 0: the area is invisible but still takes taps.
json hitArea(const std::string& name, float x = 0) {
    return {{"name", name}, {"rect", {x, 0, 120, 120}}, {"image", {{"color", "#ffffff00"}}}};
}

class ContainerPanels : public scene_panel_test::ScenePanelTest {
  protected:
    void SetUp() override {
        ScenePanelTest::SetUp();
        writeScene(scenePanel(4));
    }
    // Counts the sounds whose file name contains clip. Booting and opening panels may already have
    // played some, so tests on the common button sound compare with a count taken just before the
    // tap.
    std::size_t played(const std::string& clip) {
        std::size_t n = 0;
        for (auto& p : game->audio()->played())
            n += p.file.find(clip) != std::string::npos;
        return n;
    }
};

TEST_F(ContainerPanels, AContainerPanelTellsItsScenePanelAndReturnGoesBackToIt) {
    writeScene(
        containerPanel("s4_guizi1", {{"CallObjName", "scene4"}, {"openOverMethod", "Over3"}}));
    boot();
    engine::Node* scene = show("scene4");
    ASSERT_TRUE(tap("scene4/btn_1"));
    game->frames(1);
    // A NodeRef turns false once its node is destroyed, which lets the test tell a panel that was
    // kept hidden from one that was removed.
    engine::NodeRef panel = top();
    ASSERT_EQ(topName(), "s4_guizi1");
    auto& controller = *panel->get<game::guiziContl>();
    EXPECT_TRUE(hub(scene).GetOver(3));
    EXPECT_EQ(controller.CallObj.get(), scene);
    EXPECT_EQ(controller.levelInGame, 1);

    std::size_t sounds = played("btnCommon");
    ASSERT_TRUE(tap("s4_guizi1/return"));
    game->frames(1);
    EXPECT_EQ(top(), scene);
    EXPECT_TRUE(engine::isShown(*scene));
    ASSERT_TRUE(panel);  // kept for a later visit
    EXPECT_FALSE(engine::isShown(*panel));
    EXPECT_EQ(played("btnCommon"), sounds + 1);
    // The panel is already closed, so a second returnClick must not take the scene panel below it
    // off the stack.
    controller.returnClick(nullptr);  // a late second close does nothing
    EXPECT_EQ(top(), scene);
}

TEST_F(ContainerPanels, AMissingPanelToTellIsReportedAndThePanelStillOpens) {
    writeScene(
        containerPanel("s4_guizi1", {{"CallObjName", "scene9"}, {"openOverMethod", "Over3"}}));
    // This panel names a missing target but has no method to send. It has to be visited before
    // s4_guizi1, whose report would otherwise already be in the log when its absence is checked.
    writeScene(containerPanel("s4_guizi2", {{"CallObjName", "scene9"}}));
    boot();
    show("scene4");
    ASSERT_TRUE(tap("scene4/btn_2"));  // nothing to send: nothing to report
    game->frames(1);
    EXPECT_FALSE(log().contains("没有找到需要调用的物体"));
    ASSERT_TRUE(tap("s4_guizi2/return"));
    ASSERT_TRUE(tap("scene4/btn_1"));
    game->frames(1);
    EXPECT_EQ(topName(), "s4_guizi1");
    EXPECT_TRUE(log().contains("没有找到需要调用的物体"));
    EXPECT_TRUE(tap("s4_guizi1/return"));
}

TEST_F(ContainerPanels, AnEventPanelGrowsInShowsReturnAtTheEndAndShrinksBeforeClosing) {
    writeScene(eventPanel("Event_note", json::object()));
    boot();
    engine::Node* scene = show("scene4");
    engine::NodeRef panel = game::showLevelPanelOnTop(world(), "Event_note", false, true);
    ASSERT_TRUE(panel);
    engine::Node* root = panel->find("root");
    engine::Node* back = panel->find("return");
    EXPECT_FLOAT_EQ(panel->get<engine::Image>()->color.a, game::Event_guiziContl::kPanelAlpha);
    // Read before a frame has run: the root must start at 0, or the panel would flash at full size
    // before growing in.
    EXPECT_EQ(root->scale().x, 0.0f);
    game->frames(1);
    EXPECT_FALSE(back->activeSelf());
    EXPECT_TRUE(engine::isShown(*scene));  // laid over the scene panel

    // At 0.4 seconds the root is part of the way and return is still hidden; by 0.65 seconds it is
    // at full size and return appears. A tap on return therefore cannot interrupt the growing.
    game->wait(0.4f);
    EXPECT_GT(root->scale().x, 0.2f);
    EXPECT_FALSE(back->activeSelf());
    game->wait(0.25f);
    EXPECT_FLOAT_EQ(root->scale().x, 1.0f);
    EXPECT_TRUE(back->activeSelf());

    std::size_t sounds = played("btnCommon");
    ASSERT_TRUE(tap("Event_note/return"));
    EXPECT_FALSE(back->activeSelf());
    EXPECT_EQ(played("btnCommon"), sounds + 1);
    EXPECT_EQ(top(), panel.get());  // still shrinking
    game->wait(0.2f);
    EXPECT_EQ(top(), scene);
    // Accepts both outcomes of closing, a destroyed panel or a hidden one.
    EXPECT_FALSE(panel && engine::isShown(*panel));
}

TEST_F(ContainerPanels, AnEventPanelShownAgainGrowsInAgain) {
    writeScene(eventPanel("Event_note", json::object()));
    boot();
    show("scene4");
    engine::NodeRef panel = show("Event_note", false, false);
    game->wait(0.7f);
    ASSERT_TRUE(tap("Event_note/return"));
    game->wait(0.3f);
    // The second showing must reuse this very node, so it has to be alive still. Its root was left
    // shrunk and its return hidden by the closing, and both have to go through the full opening
    // again.
    ASSERT_TRUE(panel);
    game::showLevelPanelOnTop(world(), "Event_note", false, false);
    engine::Node* root = panel->find("root");
    EXPECT_EQ(root->scale().x, 0.0f);
    EXPECT_FALSE(panel->find("return")->activeSelf());
    game->wait(0.7f);
    EXPECT_FLOAT_EQ(root->scale().x, 1.0f);
    EXPECT_TRUE(panel->find("return")->activeSelf());
}

TEST_F(ContainerPanels, AContainerPanelShowsItsContainersAsTheirSavedStatesSay) {
    struct Case {
        std::string name;
        bool defaultValue;
        int saved;  // -1: never saved
        bool closable;
        bool shown;
        float scale;
    };
    // The default counts only where nothing was saved: savedHidden has default true but saved 0,
    // so it stays hidden. Only closableHidden gets scale 0, because a closable container pops in
    // from there when it is opened later.
    const Case cases[] = {
        {"unsavedShown", true, -1, false, true, 1},   {"unsavedHidden", false, -1, false, false, 1},
        {"savedShown", false, 1, false, true, 1},     {"savedHidden", true, 0, false, false, 1},
        {"closableHidden", false, 0, true, false, 0}, {"closableShown", false, 1, true, true, 1},
    };
    json children = json::array();
    for (const Case& c : cases)
        children.push_back(container(c.name, "baseGuizi",
                                     {{"saveOpenInfoKey", "k_" + c.name},
                                      {"DefaultValue", c.defaultValue},
                                      {"isCanClose", c.closable}}));
    json unkeyed = container("unkeyed", "baseGuizi", json::object());
    unkeyed["active"] = false;
    children.push_back(unkeyed);
    writeScene(containerPanel("s4_guizi1", json::object(), children));
    boot();
    for (const Case& c : cases)
        if (c.saved >= 0) db().ChangeOPState("k_" + c.name, 1, 4, c.saved == 1);
    // The same key under scene 5 is true, yet the container must stay hidden. This fails if states
    // are looked up by key alone.
    db().ChangeOPState("k_unsavedHidden", 1, 5, true);  // another scene
    show("scene4");
    ASSERT_TRUE(tap("scene4/btn_1"));
    game->frames(1);
    engine::Node* panel = top();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* child = panel->find(c.name);
        EXPECT_EQ(child->activeSelf(), c.shown);
        EXPECT_EQ(child->scale().x, c.scale);
    }
    EXPECT_FALSE(panel->find("unkeyed")->activeSelf());  // no saved state: left as it was
}

TEST_F(ContainerPanels, OnEnableReInitRestoresTheContainersOnEveryVisit) {
    for (bool reinit : {false, true}) {
        SCOPED_TRACE(reinit);
        // With one shared key, the true saved in the first round would show the box on the first
        // visit of the second round, where it must still be hidden.
        std::string key = reinit ? "k_box_reinit" : "k_box";  // the data folder outlives boot()
        json box = container("box", "baseGuizi", {{"saveOpenInfoKey", key}});
        writeScene(containerPanel("s4_guizi1", {{"OnEnableReInit", reinit}}, {box}));
        boot();
        show("scene4");
        ASSERT_TRUE(tap("scene4/btn_1"));
        engine::NodeRef panel = top();
        EXPECT_FALSE(panel->find("box")->activeSelf());
        ASSERT_TRUE(tap("s4_guizi1/return"));
        // Changed while the panel is closed but alive. Without OnEnableReInit the box keeps the
        // hidden state from the first visit; with it, the second visit reads the new value and
        // shows the box.
        db().ChangeOPState(key, 1, 4, true);
        ASSERT_TRUE(tap("scene4/btn_1"));
        ASSERT_EQ(top(), panel.get());  // the same panel, shown again
        EXPECT_EQ(panel->find("box")->activeSelf(), reinit);
    }
}

// Event panels read states under scene 0, not under the scene they are opened from. So a, saved as
// (1, 0), is shown, while b, saved only as (1, 4), stays hidden.
TEST_F(ContainerPanels, AnEventPanelRestoresTheContainersOfItsRootWithSceneZero) {
    json a = container("a", "baseGuizi", {{"saveOpenInfoKey", "k_a"}, {"isItemPanelShow", true}});
    json b = container("b", "baseGuizi", {{"saveOpenInfoKey", "k_b"}, {"isCanClose", true}});
    writeScene(eventPanel("Event_note", json::object(), {a, b}));
    boot();
    db().ChangeOPState("k_a", 1, 0, true);
    db().ChangeOPState("k_b", 1, 4, true);  // saved under the scene: not what the panel reads
    show("scene4");
    engine::Node* panel = show("Event_note", false, true);
    EXPECT_TRUE(panel->find("root/a")->activeSelf());
    EXPECT_FALSE(panel->find("root/b")->activeSelf());
    EXPECT_EQ(panel->find("root/b")->scale().x, 1.0f);  // no shrinking in an event panel
}

// Builds a container with an open area, a root that is shown or hidden, and a close area. The
// marker lies outside the box and starts inactive, so it turns active only when the box's
// completion opens it.
json wardrobe(json fields) {
    json marker = {{"name", "marker"}, {"active", false}};
    json inner = container("inner", "baseGuizi", {{"saveOpenInfoKey", "k_inner"}});
    json root = {{"name", "root"},
                 {"rect", {0, 0, 300, 300}},
                 {"image", {{"color", "#604020"}}},
                 {"children", {inner}}};
    fields["完成后要打开的OBJ"] = "@marker";
    json box = container("wardrobe", "canOpen_closeGuiziRoot", fields,
                         {hitArea("open_btn", -200), root, hitArea("close_btn", 200)});
    // The default box is 200 wide and would not reach the hit areas placed at x -200 and 200; 600
    // covers both.
    box["rect"] = {0, 0, 600, 300};
    return containerPanel("s4_guizi3", json::object(), {box, marker});
}

TEST_F(ContainerPanels, AnOpenCloseRootStartsOpenUnlessSavedShutAndRunsItsCompletionOnce) {
    json scene = scenePanel(4);
    scene_panel_test::childNamed(
        scene, "openGuiziRoot")["children"] = {{{"name", "cab"}, {"active", false}}};
    writeScene(scene);
    // The unsaved case, -1, has to come first. Saved data outlives boot(), so once k_root has been
    // written in a later round it can no longer be tested as missing.
    for (int saved : {-1, 0, 1}) {
        SCOPED_TRACE(saved);
        writeScene(wardrobe({{"saveRootInfo", "k_root"},
                             {"saveOpenInfoKey", "k_wardrobe"},
                             {"DefaultValue", true},
                             {"The_GuiZiName", "cab"},
                             {"CallObjName", "scene4"}}));
        boot();
        if (saved >= 0) db().ChangeOPState("k_root", 1, 4, saved == 1);
        db().ChangeOPState("k_inner", 1, 4, true);
        show("scene4");
        ASSERT_TRUE(tap("scene4/btn_3"));
        engine::Node* box = top()->find("wardrobe");
        // Only a saved 0 starts the root shut; -1 and 1 both start it open. The two buttons are
        // opposites, so just the one that can act is active.
        bool open = saved != 0;
        EXPECT_EQ(box->find("root")->activeSelf(), open);
        EXPECT_EQ(box->find("close_btn")->activeSelf(), open);
        EXPECT_EQ(box->find("open_btn")->activeSelf(), !open);
        // activeSelf() is the node's own flag, so inner reads as active even in the round where
        // its root is shut.
        EXPECT_TRUE(box->find("root/inner")->activeSelf());  // restored from its saved state
        EXPECT_TRUE(top()->find("marker")->activeSelf());    // the completion ran at start
    }
}

TEST_F(ContainerPanels, TappingAnOpenCloseRootSavesItsStateAndTheSceneCabinet) {
    json scene = scenePanel(4);
    scene_panel_test::childNamed(
        scene, "openGuiziRoot")["children"] = {{{"name", "cab"}, {"active", false}}};
    writeScene(scene);
    writeScene(wardrobe({{"saveRootInfo", "k_root"},
                         {"saveOpenInfoKey", "k_wardrobe"},
                         {"DefaultValue", true},
                         {"The_GuiZiName", "cab"},
                         {"CallObjName", "scene4"},
                         {"openOrCloseVoice", true},
                         {"VoiceName", "door"}}));
    boot();
    // Starting shut makes the first tap an opening one. Each tap then has to keep four things in
    // step: the root and its buttons, the saved k_root, the saved cabinet state and the cab node
    // in the scene panel.
    db().ChangeOPState("k_root", 1, 4, false);
    engine::Node* hub = show("scene4");
    ASSERT_TRUE(tap("scene4/btn_3"));
    engine::Node* box = top()->find("wardrobe");

    ASSERT_TRUE(tap("s4_guizi3/wardrobe/open_btn"));
    EXPECT_TRUE(box->find("root")->activeSelf());
    EXPECT_TRUE(box->find("close_btn")->activeSelf());
    EXPECT_FALSE(box->find("open_btn")->activeSelf());
    EXPECT_TRUE(db().GetOPState("k_root", 1, 4, false));
    EXPECT_EQ(db().GetGuiZiState("cab", 1, 4), 1);
    EXPECT_TRUE(hub->find("openGuiziRoot/cab")->activeSelf());
    EXPECT_EQ(played("door"), 1u);

    ASSERT_TRUE(tap("s4_guizi3/wardrobe/close_btn"));
    EXPECT_FALSE(box->find("root")->activeSelf());
    EXPECT_TRUE(box->find("open_btn")->activeSelf());
    EXPECT_FALSE(db().GetOPState("k_root", 1, 4, true));
    EXPECT_EQ(db().GetGuiZiState("cab", 1, 4), 0);
    EXPECT_FALSE(hub->find("openGuiziRoot/cab")->activeSelf());
    EXPECT_EQ(played("door"), 2u);
}

// saveOpenInfoKey is left out here, and that alone stops k_root from being saved even though
// saveRootInfo names it. The root still closes on screen. With no VoiceName, the sound falls back
// to the guizi clip.
TEST_F(ContainerPanels, AnOpenCloseRootWithoutAKeySavesNothingAndPlaysTheCabinetSound) {
    writeScene(wardrobe({{"saveRootInfo", "k_root"}, {"openOrCloseVoice", true}}));
    boot();
    show("scene4");
    ASSERT_TRUE(tap("scene4/btn_3"));
    ASSERT_TRUE(tap("s4_guizi3/wardrobe/close_btn"));
    EXPECT_FALSE(top()->find("wardrobe/root")->activeSelf());
    EXPECT_TRUE(db().GetOPState("k_root", 1, 4, true));  // never written
    EXPECT_EQ(played("guizi"), 1u);
}

// The box completes by opening the node called opened, which starts inactive and so shows whether
// the tap worked. Box is child 0 of the panel and click is child 0 of box; the button test relies
// on both positions.
json tapToOpen(json fields, json extra = json::array()) {
    fields["完成后要打开的OBJ"] = "@opened";
    json box = container("box", "open_guizi", fields, {hitArea("click")});
    json children = {
        box, {{"name", "opened"}, {"active", false}}, {{"name", "nothing"}, {"active", false}}};
    for (auto& e : extra)
        children.push_back(e);
    return containerPanel("s4_guizi1", json::object(), children);
}

TEST_F(ContainerPanels, ATapToOpenContainerCompletesOnlyWhenItsConditionHolds) {
    writeScene(tapToOpen({{"isCheck", true},
                          {"readSaveData", true},
                          {"checkString1", "4,1"},
                          {"CallObjName", "scene4"},
                          {"heidByClickBtn", true},
                          {"noNothingToPutOBJ", "@nothing"}}));
    boot();
    show("scene4");
    ASSERT_TRUE(tap("scene4/btn_1"));
    engine::Node* panel = top();
    std::size_t sounds = played("btnCommon");
    // Sub-goal 1 of scene 4 is not saved yet, so the tap shows the nothing node and leaves the
    // rest alone: no sound, no completion, and the click area stays for another try.
    ASSERT_TRUE(tap("s4_guizi1/box/click"));
    EXPECT_TRUE(panel->find("nothing")->activeSelf());
    EXPECT_FALSE(panel->find("opened")->activeSelf());
    EXPECT_TRUE(panel->find("box/click")->activeSelf());
    EXPECT_EQ(played("btnCommon"), sounds);

    db().SaveOverGuiZi(1, 4, 1, 1);
    ASSERT_TRUE(tap("s4_guizi1/box/click"));
    EXPECT_TRUE(panel->find("opened")->activeSelf());
    EXPECT_FALSE(panel->find("box/click")->activeSelf());
    EXPECT_EQ(played("btnCommon"), sounds + 1);
}

// Both rounds send Over12 and Over7 to the scene panel, so the flag's name is the only difference.
// isOver7 is outside the set a container accepts and does not hold even after its message.
TEST_F(ContainerPanels, ATapToOpenContainerReadsTheLiveFlagsOfAScenePanel) {
    for (const char* flag : {"isOver12", "isOver7"}) {
        SCOPED_TRACE(flag);
        writeScene(tapToOpen({{"isCheck", true},
                              {"CallObjName", "scene4"},
                              {"checkTrans1", "scene4"},
                              {"checkbool1", flag}}));
        boot();
        engine::Node* hub = show("scene4");
        ASSERT_TRUE(tap("scene4/btn_1"));
        ASSERT_TRUE(tap("s4_guizi1/box/click"));
        EXPECT_FALSE(top()->find("opened")->activeSelf());
        hub->sendMessage("Over12");
        hub->sendMessage("Over7");
        ASSERT_TRUE(tap("s4_guizi1/box/click"));
        EXPECT_EQ(top()->find("opened")->activeSelf(), std::string(flag) == "isOver12");
        EXPECT_TRUE(top()->find("box/click")->activeSelf());  // heidByClickBtn not set
    }
}

TEST_F(ContainerPanels, ATapToOpenContainerCanListenToItsButtonAndSaysWhenItCannotListen) {
    json withButton = tapToOpen({{"isBtnClick", true}});
    // With isBtnClick the container listens to a button component on its click child, which
    // hitArea() does not provide, so one is added to that child here.
    withButton["children"][0]["children"][0]["button"] = json::object();
    writeScene(withButton);
    boot();
    show("scene4");
    ASSERT_TRUE(tap("scene4/btn_1"));
    ASSERT_TRUE(tap("s4_guizi1/box/click"));
    EXPECT_TRUE(top()->find("opened")->activeSelf());
    EXPECT_FALSE(log().contains("err:open_guizi"));

    json noButton = tapToOpen({{"isBtnClick", true}});
    json noClick = tapToOpen(json::object());
    // Two ways to have nothing to listen to: the click child lacks a button, or there is no click
    // child at all. Both are logged at start, and the box then does not react to a tap on it.
    noClick["children"][0]["children"] = json::array();
    for (const json& broken : {noButton, noClick}) {
        writeScene(broken);
        boot();
        show("scene4");
        ASSERT_TRUE(tap("scene4/btn_1"));
        EXPECT_TRUE(log().contains("err:open_guizi"));
        EXPECT_TRUE(tap("s4_guizi1/box"));
        EXPECT_FALSE(top()->find("opened")->activeSelf());
    }
}

// A timed close must take the same road as the return button. The container panel sets no time and
// is gone after 0.3 seconds. The event panel waits 0.5 seconds and then still shrinks for 0.2, so
// it is on top at 0.4 and gone at 0.8.
TEST_F(ContainerPanels, AnAutomaticCloseGoesThroughThePanelsReturn) {
    json inContainerPanel = tapToOpen({{"over_Aoto_close", true}});
    json inEventPanel = eventPanel(
        "Event_note", json::object(),
        {container("box", "open_guizi",
                   {{"over_Aoto_close", true}, {"over_Aoto_time", 0.5}, {"isItemPanelShow", true}},
                   {hitArea("click")})});
    writeScene(inContainerPanel);
    writeScene(inEventPanel);
    boot();
    engine::Node* hub = show("scene4");
    ASSERT_TRUE(tap("scene4/btn_1"));
    ASSERT_TRUE(tap("s4_guizi1/box/click"));
    EXPECT_EQ(topName(), "s4_guizi1");
    game->wait(0.3f);
    EXPECT_EQ(top(), hub);

    show("Event_note", false, true);
    // Lets the panel finish growing in first; while the root is still scaled down, its box is not
    // at full size for the tap.
    game->wait(0.7f);
    ASSERT_TRUE(tap("Event_note/root/box/click"));
    game->wait(0.4f);
    EXPECT_EQ(topName(), "Event_note");
    game->wait(0.4f);  // 0.5 s, then the 0.2 s shrink
    EXPECT_EQ(top(), hub);
}

}  // namespace
