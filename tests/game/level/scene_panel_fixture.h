#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"
#include "game/level/game_scene_manager.h"
#include "game/level/panel_links.h"
#include "game/level/scene_panel_common.h"
#include "game/register_components.h"
#include "game/save/sqlite_tt.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace scene_panel_test {

using json = nlohmann::json;

// The child of a node object named `name`, added (empty) when missing.
inline json& childNamed(json& node, const std::string& name) {
    json& children = node["children"];
    for (json& c : children)
        if (c.value("name", "") == name) return c;
    children.push_back({{"name", name}});
    return children.back();
}

inline json picture(const std::string& name, bool active = true) {
    return {
        {"name", name}, {"rect", {0, 0, 40, 40}}, {"image", json::object()}, {"active", active}};
}

// A scene panel with every child the component needs: 21 buttons on a grid (all tappable),
// eight empty item groups, "showOBJ", "openGuiziRoot", "getItemRoot" and the fade mask on top.
inline json scenePanel(int scene) {
    json panel = {{"name", "scene" + std::to_string(scene)},
                  {"rect", {0, 0, 1334, 750}},
                  {"image", {{"color", "#405060"}}},
                  {"components", {{{"type", "scenePanel_common"}, {"Cur_scene", scene}}}},
                  {"children", json::array()}};
    for (int n = 1; n <= 21; ++n) {
        float x = -540.0f + float((n - 1) % 7) * 180.0f;
        float y = 200.0f - float((n - 1) / 7) * 150.0f;
        panel["children"].push_back({{"name", "btn_" + std::to_string(n)},
                                     {"rect", {x, y, 120, 80}},
                                     {"image", {{"color", "#c08040"}}}});
    }
    for (int n = 1; n <= 8; ++n)
        childNamed(panel, "sceneOBJ" + std::to_string(n));
    for (const char* group : {"showOBJ", "openGuiziRoot", "getItemRoot"})
        childNamed(panel, group);
    // Left as a raycast target on purpose: the component must make it let taps through.
    panel["children"].push_back(
        {{"name", "mask"}, {"rect", {0, 0, 1334, 750}}, {"image", {{"color", "#000000"}}}});
    return panel;
}

inline json& sceneFields(json& panel) {
    return panel["components"][0];
}

// A fresh content folder (a stage scene, the panels of case 1 and a few sound clips) and a data
// folder that outlives restarts of the game.
class ScenePanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        json stage = {{"roots",
                       {{{"name", "Canvas_scene"},
                         {"rect", {0, 0, 1334, 750}},
                         {"canvas", {{"sortOrder", 0}}},
                         {"children", {{{"name", "PanelRoot"}, {"rect", {0, 0, 1334, 750}}}}}},
                        {{"name", "Canvas_ui"},
                         {"rect", {0, 0, 1334, 750}},
                         {"canvas", {{"sortOrder", 1}}},
                         {"children", {{{"name", "Root"}, {"rect", {0, 0, 1334, 750}}}}}},
                        {{"name", "sound"}, {"components", {{{"type", "addMusicManager"}}}}}}}};
        writeJson("scenes/stage", stage);
        writeJson("scenes/Passloading", stage);
        writeJson("Prefabs/public/PJPanel", {{"name", "PJPanel"}, {"rect", {0, 0, 400, 300}}});
        for (int n = 1; n <= 21; ++n)
            writePanel("s4_guizi" + std::to_string(n));
        writePanel("custom");
        fs::create_directories(content.str() + "/music");
        for (const char* clip : {"btnCommon", "openDoor", "guizi", "door"})
            fs::copy_file(SLEUTH_TEST_DATA_DIR "/audio/beep.wav",
                          content.str() + "/music/" + clip + ".wav");
    }

    void writeJson(const std::string& path, const json& j) {
        std::filesystem::create_directories(
            std::filesystem::path(content.file(path + ".json")).parent_path());
        test_support::writeFile(content.file(path + ".json"), j.dump(2));
    }
    void writePanel(const std::string& name) {
        writeJson("game1/scene/" + name,
                  {{"name", name}, {"rect", {0, 0, 1334, 750}}, {"image", {{"color", "#806040"}}}});
    }
    void writeScene(const json& panel) {
        writeJson("game1/scene/" + panel["name"].get<std::string>(), panel);
    }

    // Starts (or restarts) the game on the same data folder.
    void boot() {
        game.reset();
        test_support::TestGame::Options o;
        o.contentDir = content.str();
        o.dataDir = data.str();
        o.registerComponents = game::registerComponents;
        o.headlessAudio = true;
        game = std::make_unique<test_support::TestGame>(o);
        ASSERT_TRUE(world().loadSceneNow("stage"));
        auto& core = game::GameManager::statics(world());
        core.MoreGameURL = "http://127.0.0.1:9";
        // A level scene manager that opens no scene panel by itself (as at the home marker), so
        // each test shows the panels it needs.
        core.cur_level = game::GameManager::kHomeMarker;
        world().createNode("level")->add<game::gameSceneManager>();
        core.cur_level = 1;
        game->frames(1);
    }

    engine::World& world() { return game->world(); }
    engine::Log& log() { return game->log(); }
    game::PanelManager& panels() { return game::PanelManager::GetInstance(world()); }
    game::SqlFacade& db() { return game::SQLManager::GetInstance(world()).db(); }

    // Shows a panel the way the level scene manager shows the saved scene.
    engine::Node* show(const std::string& name, bool hideLast = true, bool autoDestroy = true) {
        engine::Node* panel = game::showLevelPanelOnTop(world(), name, hideLast, autoDestroy);
        game->frames(1);
        return panel;
    }
    static game::scenePanel_common& hub(engine::Node* panel) {
        return *panel->get<game::scenePanel_common>();
    }
    engine::Node* top() {
        auto& list = panels().panelList;
        return list.empty() ? nullptr : list.back().get();
    }
    std::string topName() { return top() ? top()->name() : std::string("none"); }
    bool tap(const std::string& pathBelowPageRoot) {
        auto result = game->tap("Canvas_scene/PanelRoot/" + pathBelowPageRoot);
        EXPECT_TRUE(result.ok) << result.message;
        return result.ok;
    }

    test_support::TempFolder content;
    test_support::TempFolder data;
    std::unique_ptr<test_support::TestGame> game;
};

}  // namespace scene_panel_test
