#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"
#include "game/level/game_scene_manager.h"
#include "game/level/ui_manager.h"
#include "game/register_components.h"
#include "game/save/sqlite_tt.h"
#include "support/recorder.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace level_test {

// Records the messages a panel receives as "tag:message" (with a string argument,
// "tag:message:argument") in the world's journal.
class MessageLog : public engine::Component {
  public:
    MessageLog() {
        for (const char* name : {"show", "showItem"})
            onMessage(name, [this, name](const engine::MessageArg& a) {
                std::string arg = engine::argString(a);
                world().classState<test_support::Journal>().lines.push_back(
                    tag + ":" + name + (arg.empty() ? "" : ":" + arg));
            });
    }
    void describe(engine::Fields& f) override { f("tag", tag); }
    std::string tag;
};

inline void registerAll(engine::ComponentRegistry& r) {
    game::registerComponents(r);
    r.add<MessageLog>("MessageLog");
}

// The bundled content (in-game UI, scenes, tables, pictures) with the test panels of
// tests/data/level in place of the case's own, in a temporary folder. An item icon "g1_key"
// exists; every other item falls back to the default icon.
class LevelContent {
  public:
    LevelContent() {
        namespace fs = std::filesystem;
        fs::path bundled = SLEUTH_CONTENT_DIR, here = dir_.path();
        for (const char* part : {"Prefabs", "ui", "Data", "config", "scenes"})
            fs::create_directory_symlink(bundled / part, here / part);
        fs::create_directories(here / "game1/scene");
        fs::create_symlink(bundled / "game1/scene/itemShow.json",
                           here / "game1/scene/itemShow.json");
        fs::create_directories(here / "item1");
        fs::create_symlink(bundled / "item1/default.png", here / "item1/default.png");
        fs::create_symlink(bundled / "item1/default.png", here / "item1/g1_key.png");
        fs::copy(fs::path(SLEUTH_TEST_DATA_DIR) / "level", here,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    std::string path() const { return dir_.str(); }

  private:
    test_support::TempFolder dir_;
};

inline constexpr const char* kPageRoot = "Canvas_scene/PanelRoot";
inline constexpr const char* kUi = "Canvas_ui/Root/uiPanel";
inline constexpr const char* kBar = "Canvas_ui/Root/uiPanel/itemRoot/root/Viewport/root";

// A headless game on that content; enter() loads the game scene of case 1 the way a player
// arrives there, after the test has arranged saved progress.
class LevelGame {
  public:
    LevelGame() : game(options(content.path())) {
        game::GameManager::statics(world()).MoreGameURL = "http://127.0.0.1:9";
    }
    static test_support::TestGame::Options options(const std::string& dir) {
        test_support::TestGame::Options o;
        o.contentDir = dir;
        o.registerComponents = registerAll;
        return o;
    }

    engine::World& world() { return game.world(); }
    game::SqlFacade& db() { return game::SQLManager::GetInstance(world()).db(); }
    void saveScene(int scene) { game::GameManager::SetCurScene(world(), scene); }
    void saveTopPanel(const std::string& name) { game::GameManager::SetCurSceneTX(world(), name); }
    void enter() {
        world().loadSceneNow("gameScene");
        game.frames(1);
    }

    game::gameSceneManager& level() { return *game::gameSceneManager::instance(world()); }
    game::uiManager& ui() { return *game::uiManager::instance(world()); }
    game::PanelManager& panels() { return game::PanelManager::GetInstance(world()); }
    std::vector<std::string> stack() {
        std::vector<std::string> names;
        for (auto& p : panels().panelList)
            names.push_back(p ? p->name() : "(destroyed)");
        return names;
    }
    engine::Node* inView(const std::string& name) {
        engine::Node* root = world().find(kPageRoot);
        return root ? root->findChild(name) : nullptr;
    }
    engine::Node* bar() { return world().find(kBar); }
    // A node of the in-game UI, shown or not.
    engine::Node* uiNode(const std::string& path) {
        engine::Node* ui = world().find(kUi);
        return ui ? ui->find(path) : nullptr;
    }
    std::vector<std::string> slotNames() {
        std::vector<std::string> names;
        for (engine::Node* slot : bar()->children())
            names.push_back(slot->name());
        return names;
    }
    engine::Node* slot(int index) { return bar()->child(std::size_t(index)); }
    std::string slotPath(int index) { return std::string(kBar) + "/" + slot(index)->name(); }
    std::vector<std::string>& journal() {
        return world().classState<test_support::Journal>().lines;
    }
    // Puts items into the bar as a refill from saved progress would.
    void hold(const std::vector<std::string>& items) {
        for (auto& name : items)
            ui().initAddItem(name);
    }

    LevelContent content;
    test_support::TestGame game;
};

}  // namespace level_test
