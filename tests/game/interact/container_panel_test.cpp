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

json containerPanel(const std::string& name, json fields, json children = json::array()) {
    fields["type"] = "guiziContl";
    children.push_back(returnButton());
    return {{"name", name},
            {"rect", {0, 0, 1334, 750}},
            {"image", {{"color", "#806040"}}},
            {"components", {fields}},
            {"children", children}};
}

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

class ContainerPanels : public scene_panel_test::ScenePanelTest {
  protected:
    void SetUp() override {
        ScenePanelTest::SetUp();
        writeScene(scenePanel(4));
    }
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
    controller.returnClick(nullptr);  // a late second close does nothing
    EXPECT_EQ(top(), scene);
}

TEST_F(ContainerPanels, AMissingPanelToTellIsReportedAndThePanelStillOpens) {
    writeScene(
        containerPanel("s4_guizi1", {{"CallObjName", "scene9"}, {"openOverMethod", "Over3"}}));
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
    EXPECT_EQ(root->scale().x, 0.0f);
    game->frames(1);
    EXPECT_FALSE(back->activeSelf());
    EXPECT_TRUE(engine::isShown(*scene));  // laid over the scene panel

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
    ASSERT_TRUE(panel);
    game::showLevelPanelOnTop(world(), "Event_note", false, false);
    engine::Node* root = panel->find("root");
    EXPECT_EQ(root->scale().x, 0.0f);
    EXPECT_FALSE(panel->find("return")->activeSelf());
    game->wait(0.7f);
    EXPECT_FLOAT_EQ(root->scale().x, 1.0f);
    EXPECT_TRUE(panel->find("return")->activeSelf());
}

}  // namespace
