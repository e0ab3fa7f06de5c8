/*
 * Writes scene panels as JSON, boots a game with them and checks what taps, messages and stored
 * state do to the shown panel. A test changes the generated data first, because the panel takes
 * its panel names and child nodes from it, and then boots and shows the scene. From there it
 * drives the panel by tapping button paths, by sending messages by name or by calling the hub, and
 * reads the result from the node tree, the panel stack, the database or the log. After a tap one
 * frame is run before anything is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/tap.h"
#include "engine/ui/image.h"
#include "scene_panel_fixture.h"

namespace {

using game::scenePanel_common;
using scene_panel_test::childNamed;
using scene_panel_test::json;
using scene_panel_test::picture;
using scene_panel_test::sceneFields;
using scene_panel_test::scenePanel;

class ScenePanel : public scene_panel_test::ScenePanelTest {
  protected:
    // The JSON must hold a string under "name", since the panel is shown by it. A test may call
    // this repeatedly; each call boots again, so the node to work with is the one just returned.
    engine::Node* bootWith(const json& panel) {
        writeScene(panel);
        boot();
        return show(panel["name"].get<std::string>());
    }
    // Compares node addresses with the first member of each list entry and ignores the second, so
    // it tells whether the panel is listed but not with what value.
    bool stamped(engine::Node* panel) {
        auto& list = panels().AutoDestoryPanelList;
        return std::any_of(list.begin(), list.end(),
                           [panel](const auto& e) { return e.first.get() == panel; });
    }
    // Numbers come back as text because the callers append them to message and flag names, as in
    // "Over12" and "isOver12". Asking hasOverFlag keeps the tests in step with the numbers it
    // accepts.
    std::vector<std::string> flagNumbers() {
        std::vector<std::string> out;
        for (int n = 1; n <= 21; ++n)
            if (scenePanel_common::hasOverFlag(n)) out.push_back(std::to_string(n));
        return out;
    }
};

TEST_F(ScenePanel, RegistersUnderItsNameWithoutCloneAndMakesItsSceneCurrent) {
    engine::Node* scene = bootWith(scenePanel(4));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(game::findLevelObject(world(), "scene4"), scene);
    // An instance that kept the clone suffix could not be found as plain "scene4", the name that
    // tap paths use.
    EXPECT_EQ(game::findLevelObject(world(), "scene4(Clone)"), nullptr);
    EXPECT_EQ(game::GameManager::statics(world()).cur_scene, 4);
    EXPECT_EQ(game::GameManager::GetCurScene(world()), 4);
}

TEST_F(ScenePanel, ButtonsOpenTheirPanelsAsTheButtonTableSays) {
    struct Case {
        int button;
        std::string field, value;  // a panel string set in the scene data, or none
        std::string opens;         // "" : nothing opens
        // Whether the covered scene is expected in AutoDestoryPanelList. It is not looked at in
        // rows that open nothing, because the loop has moved on by then.
        bool sceneMayBeDestroyed;
    };
    // Without data a button opens "s4_guizi" plus its number, so 3 gives "s4_guizi3". A string in
    // the data wins over that: 6 opens "custom". Buttons 7 and 8 have no default and open
    // something only when the data names it, and they alone expect the scene to be listed for
    // destruction.
    const Case cases[] = {
        {3, "", "", "s4_guizi3", false},
        {1, "", "", "s4_guizi1", false},
        {10, "", "", "s4_guizi10", false},
        {20, "", "", "s4_guizi20", false},
        {6, "str6", "custom", "custom", false},
        {7, "str7", "custom", "custom", true},
        {8, "str8", "custom", "custom", true},
        {9, "str9", "custom", "custom", false},
        {7, "", "", "", false},
        {8, "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("btn_" + std::to_string(c.button) + " " + c.value);
        json panel = scenePanel(4);
        if (!c.field.empty()) sceneFields(panel)[c.field] = c.value;
        engine::Node* scene = bootWith(panel);
        ASSERT_TRUE(tap("scene4/btn_" + std::to_string(c.button)));
        game->frames(1);
        if (c.opens.empty()) {
            EXPECT_EQ(top(), scene);
            // The scene staying on top would also fit a tap that reached no handler; the log line
            // shows that the button was handled and found no panel name.
            EXPECT_TRUE(log().contains("opens no panel"));
            continue;
        }
        EXPECT_EQ(topName(), c.opens);
        EXPECT_FALSE(engine::isShown(*scene));  // hidden behind the close-up
        EXPECT_EQ(stamped(scene), c.sceneMayBeDestroyed);
        // The hub keeps the button that was tapped last, as the node itself and not as a number.
        EXPECT_EQ(hub(scene).NewClickBtn.get(), scene->find("btn_" + std::to_string(c.button)));
    }
}

TEST_F(ScenePanel, DefaultPanelNamesSkipSevenToNineAndKeepNamesFromTheData) {
    json panel = scenePanel(7);
    // Set in the data before booting, so filling in the defaults must leave it alone: str[2] stays
    // "s7_desk" while str[3] becomes "s7_guizi3".
    sceneFields(panel)["str2"] = "s7_desk";
    engine::Node* scene = bootWith(panel);
    auto& s = hub(scene);
    // The str array is indexed by button number, so the loop starts at 1.
    for (int n = 1; n <= 21; ++n) {
        SCOPED_TRACE(n);
        std::string expected = "s7_guizi" + std::to_string(n);
        if (n == 2) expected = "s7_desk";
        if (n >= 7 && n <= 9) expected = "";
        EXPECT_EQ(s.str[std::size_t(n)], expected);
    }
}

TEST_F(ScenePanel, ButtonNineWithoutAPanelGoesBackAndReinitialisesThePanelBelow) {
    // Both scenes are written before the single boot, since scene5 has to be opened on top of a
    // scene4 that stays in the stack.
    writeScene(scenePanel(4));
    writeScene(scenePanel(5));
    boot();
    engine::Node* below = show("scene4");
    engine::Node* upper = show("scene5");
    // The flag has to be false here, or the true read after going back would prove nothing.
    EXPECT_FALSE(hub(below).GetOver(12));
    // The write goes straight to the database and past the hub of scene4. Its GetOver(12) can
    // therefore turn true only when the panel reads its data again on coming back into view.
    db().SaveOverGuiZi(1, 4, 12, 1);  // saved while scene4 is out of view
    ASSERT_TRUE(tap("scene5/btn_9"));
    game->frames(1);
    EXPECT_EQ(top(), below);
    EXPECT_TRUE(engine::isShown(*below));
    EXPECT_FALSE(engine::isShown(*upper));
    EXPECT_TRUE(hub(below).GetOver(12));
    EXPECT_EQ(game::GameManager::GetCurScene(world()), 4);
}

TEST_F(ScenePanel, ButtonTwentyOneFinishesTheCase) {
    json panel = scenePanel(4);
    // The level to unlock comes from the scene data. The last check accepts whatever non-zero
    // state level 2 ends up with.
    sceneFields(panel)["nextLevel"] = 2;
    bootWith(panel);
    ASSERT_TRUE(tap("scene4/btn_21"));
    game->frames(1);
    EXPECT_EQ(world().sceneName(), "Passloading");
    EXPECT_NE(game::GameManager::GetLevelState(world(), 2), 0);
}

TEST_F(ScenePanel, OverAndChangeValueToFlaseSaveTheFlagAndRaiseItsEvent) {
    engine::Node* scene = bootWith(scenePanel(4));
    auto& s = hub(scene);
    for (const std::string& number : flagNumbers()) {
        SCOPED_TRACE(number);
        int n = std::stoi(number);
        std::vector<bool> raised;
        // The listener is added before the first message, so the list records both changes in the
        // order they happen.
        s.valueChange[std::size_t(n)].add([&](bool v) { raised.push_back(v); });
        scene->sendMessage("Over" + number);
        EXPECT_TRUE(s.GetOver(n));
        EXPECT_EQ(s.flagNamed("isOver" + number), true);
        EXPECT_EQ(db().GetOverGuiZi(1, 4, n), 1);
        // Setting a flag uses a message name with the number in it, while clearing one passes the
        // number as an argument.
        scene->sendMessage("ChangeValueToFlase", n);
        EXPECT_FALSE(s.GetOver(n));
        // Clearing stores 0 and does not drop the record; a number that was never saved reads as
        // -1, as the test for 7 to 9 shows.
        EXPECT_EQ(db().GetOverGuiZi(1, 4, n), 0);
        // Exactly one event per change, true and then false; a repeated event would fail here as
        // well.
        EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    }
}

TEST_F(ScenePanel, ThereAreNoFlagsSevenToNine) {
    engine::Node* scene = bootWith(scenePanel(4));
    auto& s = hub(scene);
    int raised = 0;
    // Listens on the whole array, so an event raised under a wrong number would be counted too.
    for (auto& event : s.valueChange)
        event.add([&](bool) { ++raised; });
    for (int n : {7, 8, 9}) {
        SCOPED_TRACE(n);
        scene->sendMessage("Over" + std::to_string(n));
        scene->sendMessage("ChangeValueToFlase", n);
        EXPECT_FALSE(s.GetOver(n));
        // An unknown flag gives nullopt and not false, which keeps "no such flag" apart from "not
        // set".
        EXPECT_EQ(s.flagNamed("isOver" + std::to_string(n)), std::nullopt);
        EXPECT_EQ(db().GetOverGuiZi(1, 4, n), -1);
    }
    // Names that come close but must not match: numbers outside 1 to 21, a leading zero, an event
    // number above 5, a missing prefix and an empty name.
    for (const char* name : {"isOver0", "isOver22", "isOver012", "eventOver6", "over1", ""})
        EXPECT_EQ(s.flagNamed(name), std::nullopt) << name;
    EXPECT_EQ(raised, 0);
}

TEST_F(ScenePanel, EventFlagsAreSetByMessageAndNotSaved) {
    engine::Node* scene = bootWith(scenePanel(4));
    auto& s = hub(scene);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(s.GetOverEvent(n));
        scene->sendMessage("OverEvent" + std::to_string(n));
        EXPECT_TRUE(s.GetOverEvent(n));
        EXPECT_EQ(s.flagNamed("eventOver" + std::to_string(n)), true);
    }
    // Re-initialising reads events 1 to 4 back from saved data, which nothing writes.
    s.initData();
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(s.GetOverEvent(n)) << n;
    // Event 5 is not among those read back, so it keeps the value the message gave it.
    EXPECT_TRUE(s.GetOverEvent(5));
}

TEST_F(ScenePanel, UseItemShowsThePictureInItsGroupAndHeidShowOBJHidesByName) {
    json panel = scenePanel(4);
    // Every group gets a hidden picture with the same name, so only the number in the message can
    // decide which one appears.
    for (int n = 1; n <= 8; ++n)
        childNamed(panel, "sceneOBJ" + std::to_string(n))["children"] = {picture("key", false)};
    childNamed(panel, "showOBJ")["children"] = {picture("a"), picture("b"), picture("c")};
    engine::Node* scene = bootWith(panel);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        std::string group = "sceneOBJ" + std::to_string(n);
        scene->sendMessage("UseItem" + std::to_string(n), std::string("key"));
        EXPECT_TRUE(scene->find(group + "/key")->activeSelf());
        // The next group must still be hidden: after UseItem3, sceneOBJ4/key is off. Group 8 has
        // no next one, hence the bound.
        if (n < 8) {
            EXPECT_FALSE(scene->find("sceneOBJ" + std::to_string(n + 1) + "/key")->activeSelf());
        }
    }
    scene->sendMessage("UseItem3", std::string("missing"));
    EXPECT_TRUE(log().contains("sceneOBJ3/missing"));
    // The names are split at commas. "b" is not listed and stays visible, and "nothing" matches no
    // child and is passed over.
    scene->sendMessage("heidShowOBJ", std::string("a,c,nothing"));
    EXPECT_FALSE(scene->find("showOBJ/a")->activeSelf());
    EXPECT_TRUE(scene->find("showOBJ/b")->activeSelf());
    EXPECT_FALSE(scene->find("showOBJ/c")->activeSelf());
}

TEST_F(ScenePanel, ChangeOpenAndDontOpenGuiziShowAndHideTheNamedButtons) {
    engine::Node* scene = bootWith(scenePanel(4));
    auto& s = hub(scene);
    // The text holds button numbers, so "3,5" means btn_3 and btn_5. The entry 99 must have no
    // effect on the others.
    s.changeDontOpenGuizi("3,5,99");
    EXPECT_FALSE(scene->find("btn_3")->activeSelf());
    EXPECT_FALSE(scene->find("btn_5")->activeSelf());
    EXPECT_TRUE(scene->find("btn_4")->activeSelf());
    // Neither "-1" nor an empty list may show a button, so btn_3, hidden just before, has to stay
    // hidden.
    s.changeOpenGuizi("-1");
    s.changeOpenGuizi("");
    EXPECT_FALSE(scene->find("btn_3")->activeSelf());
    s.changeOpenGuizi("5");
    EXPECT_TRUE(scene->find("btn_5")->activeSelf());
}

TEST_F(ScenePanel, NoEventListButtonsIgnoreTaps) {
    json panel = scenePanel(4);
    // The same comma-separated numbers as above, but read from the scene data. The buttons stay
    // visible and tappable; the taps just lead nowhere, and btn_4 shows that unlisted buttons
    // still work.
    sceneFields(panel)["noEventList"] = "3,5";
    engine::Node* scene = bootWith(panel);
    for (const char* button : {"btn_3", "btn_5"}) {
        ASSERT_TRUE(tap(std::string("scene4/") + button));
        game->frames(1);
        EXPECT_EQ(top(), scene) << button;
    }
    ASSERT_TRUE(tap("scene4/btn_4"));
    game->frames(1);
    EXPECT_EQ(topName(), "s4_guizi4");
}

TEST_F(ScenePanel, EveryEnablingFadesInFromBlackAndTheMaskLetsTapsThrough) {
    engine::Node* scene = bootWith(scenePanel(4));
    engine::Node* mask = scene->find("mask");
    auto* image = mask->get<engine::Image>();
    EXPECT_TRUE(mask->activeSelf());
    // With this off, a tap on the black picture goes on to the button beneath it, which the last
    // tap of this test relies on.
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_GT(image->color.a, 0.8f);
    EXPECT_EQ(image->color.r, 0);
    // Half a second in, the mask is partly clear; after 1.1 seconds in all it must be switched
    // off. The bounds are loose because the frames run while showing the panel count too.
    game->wait(0.5f);
    EXPECT_GT(image->color.a, 0.0f);
    EXPECT_LT(image->color.a, 1.0f);
    game->wait(0.6f);
    EXPECT_FALSE(mask->activeSelf());

    // Disabled, it turns black at once, so the next enabling starts from black.
    scene->setActive(false);
    EXPECT_EQ(image->color.a, 1.0f);
    scene->setActive(true);
    EXPECT_TRUE(mask->activeSelf());
    // Three frames are enough for the alpha to leave 1 but not to fall to 0.8, so the fade is
    // caught while running and the mask is still in the way of the tap.
    game->frames(3);
    EXPECT_GT(image->color.a, 0.8f);
    EXPECT_LT(image->color.a, 1.0f);
    ASSERT_TRUE(tap("scene4/btn_1"));  // through the fading mask
    game->frames(1);
    EXPECT_EQ(topName(), "s4_guizi1");
}

TEST_F(ScenePanel, OpenMaskShowsTheMaskForAThirdOfASecond) {
    engine::Node* scene = bootWith(scenePanel(4));
    // Waits out the fade that showing the panel started, so that the mask seen later comes from
    // the message alone.
    game->wait(1.1f);
    engine::Node* mask = scene->find("mask");
    ASSERT_FALSE(mask->activeSelf());
    scene->sendMessage("openMask");
    EXPECT_TRUE(mask->activeSelf());
    // Checking at 0.2 and at 0.4 seconds puts the end of the mask on either side of a third of a
    // second.
    game->wait(0.2f);
    EXPECT_TRUE(mask->activeSelf());
    game->wait(0.2f);
    EXPECT_FALSE(mask->activeSelf());
}

TEST_F(ScenePanel, OpenDoorClosesTheCloseUpAndSwapsButtonTwentyForTwentyOne) {
    engine::Node* scene = bootWith(scenePanel(4));
    ASSERT_TRUE(tap("scene4/btn_20"));
    game->frames(1);
    // A NodeRef turns empty when its node is destroyed, which is how the test sees that the
    // close-up is gone and not merely hidden.
    engine::NodeRef closeUp = top();
    ASSERT_EQ(topName(), "s4_guizi20");
    // Counted first, so that the last sound in the list is known to have been played after the
    // message.
    std::size_t playedBefore = game->audio()->played().size();
    scene->sendMessage("openDoor");
    game->frames(1);
    EXPECT_FALSE(closeUp);
    EXPECT_EQ(top(), scene);
    EXPECT_TRUE(engine::isShown(*scene));
    EXPECT_FALSE(scene->find("btn_20")->activeSelf());
    EXPECT_TRUE(scene->find("btn_21")->activeSelf());
    EXPECT_NE(world().find("Canvas_scene/PanelRoot/PanelManager"), nullptr);  // the rating prompt
    auto& played = game->audio()->played();
    ASSERT_GT(played.size(), playedBefore);
    EXPECT_NE(played.back().file.find("openDoor"), std::string::npos);
}

TEST_F(ScenePanel, InitDataRestoresTheSceneFromTheDatabaseAfterARestart) {
    json panel = scenePanel(4);
    // The stored states below are the opposite of these defaults: cab1 starts hidden and is stored
    // as open, cab2 starts visible and is stored as closed. Ending with the stored value therefore
    // proves that it was read.
    childNamed(panel, "openGuiziRoot")["children"] = {
        {{"name", "cab1"}, {"active", false}, {"children", {picture("keyA"), picture("keyB")}}},
        {{"name", "cab2"}, {"children", {picture("keyC")}}}};
    childNamed(panel, "sceneOBJ2")["children"] = {
        picture("placed", false), picture("notPlaced", false), picture("shownByData", true)};
    childNamed(panel, "getItemRoot")["children"] = {picture("keyA"), picture("coin")};
    childNamed(panel, "btn_5")["active"] = false;
    writeScene(panel);

    boot();
    {
        // Belongs to the first boot; the braces end its life before the second boot makes a new
        // node for scene4.
        engine::Node* scene = show("scene4");
        scene->sendMessage("Over12");
        scene->sendMessage("Over13");
        scene->sendMessage("ChangeValueToFlase", 13);
        db().ChangeGuiZiState("cab1", 1, 4, true);
        db().ChangeGuiZiState("cab2", 1, 4, false);
        // Takes no scene number. The item is stored as taken once and must then be hidden both in
        // cab1 and under getItemRoot.
        db().ChangeGetItemState("keyA", 1, true);
        db().ChangePutItemState("placed", 1, 4, true);
        // The same picture with the opposite state in scene 5, which must not leak into scene 4.
        db().ChangePutItemState("placed", 1, 5, false);
        // These two lists take the scene before the case, so (4, 1) is scene 4 of case 1. The
        // calls above take the case first.
        db().addCanOpenName("5", 4, 1);
        db().addCanOpenName("6", 4, 1);
        db().addDontCanOpenName("6", 4, 1);  // a name on both lists ends hidden
        db().addDontCanOpenName("11", 4, 1);
        db().SaveOverGuiZi(2, 4, 14, 1);  // another case
    }
    boot();
    engine::Node* scene = show("scene4");
    auto& s = hub(scene);
    // Three different records: 12 was saved as set, 13 was set and then cleared, and 14 was set
    // only for case 2.
    EXPECT_TRUE(s.GetOver(12));
    EXPECT_FALSE(s.GetOver(13));
    EXPECT_FALSE(s.GetOver(14));
    EXPECT_TRUE(scene->find("openGuiziRoot/cab1")->activeSelf());
    EXPECT_FALSE(scene->find("openGuiziRoot/cab1/keyA")->activeSelf());
    EXPECT_TRUE(scene->find("openGuiziRoot/cab1/keyB")->activeSelf());
    EXPECT_FALSE(scene->find("openGuiziRoot/cab2")->activeSelf());
    EXPECT_TRUE(scene->find("sceneOBJ2/placed")->activeSelf());
    EXPECT_FALSE(scene->find("sceneOBJ2/notPlaced")->activeSelf());
    EXPECT_TRUE(scene->find("sceneOBJ2/shownByData")->activeSelf());  // no put state: left alone
    EXPECT_FALSE(scene->find("getItemRoot/keyA")->activeSelf());
    EXPECT_TRUE(scene->find("getItemRoot/coin")->activeSelf());
    // btn_5 is hidden in the data and shown by the first list, btn_11 is hidden by the second, and
    // btn_10 is on neither and keeps its default.
    EXPECT_TRUE(scene->find("btn_5")->activeSelf());
    EXPECT_FALSE(scene->find("btn_6")->activeSelf());
    EXPECT_FALSE(scene->find("btn_11")->activeSelf());
    EXPECT_TRUE(scene->find("btn_10")->activeSelf());
}

TEST_F(ScenePanel, MissingChildrenAreReportedAndThePanelStillWorks) {
    json panel = scenePanel(4);
    auto& children = panel["children"];
    // Children are erased from the JSON before the scene is written, so the panel is created
    // without them. A child with no name counts as "" and is kept.
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](const json& c) {
                                      std::string name = c.value("name", "");
                                      return name == "btn_4" || name == "sceneOBJ6" ||
                                             name == "openGuiziRoot" || name == "mask";
                                  }),
                   children.end());
    engine::Node* scene = bootWith(panel);
    for (const char* missing : {"btn_4", "sceneOBJ6", "openGuiziRoot", "mask"})
        EXPECT_TRUE(log().contains(std::string("missing child ") + missing)) << missing;
    // UseItem6 and openMask aim at children taken out above. The panel has to get through these
    // messages and still set flags and open close-ups.
    scene->sendMessage("Over1");
    scene->sendMessage("UseItem6", std::string("key"));
    scene->sendMessage("openMask");
    scene->sendMessage("openDoor");
    EXPECT_TRUE(hub(scene).GetOver(1));
    ASSERT_TRUE(tap("scene4/btn_3"));
    game->frames(1);
    EXPECT_EQ(topName(), "s4_guizi3");
}

}  // namespace
