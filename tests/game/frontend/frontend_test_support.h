#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"
#include "game/register_components.h"
#include "support/test_game.h"

namespace frontend_test {

inline test_support::TestGame::Options bundled(const std::string& language = "en-US",
                                               const std::string& dataDir = "") {
    test_support::TestGame::Options o;
    o.contentDir = SLEUTH_CONTENT_DIR;
    o.registerComponents = game::registerComponents;
    o.language = language;
    o.dataDir = dataDir;
    return o;
}

inline std::string textAt(engine::Node* n) {
    auto* t = n ? n->get<engine::Text>() : nullptr;
    return t ? t->value : "(none)";
}

// The bundled game on a fresh data folder, stepped by hand.
class FrontGame {
  public:
    explicit FrontGame(const std::string& language = "en-US", const std::string& dataDir = "")
        : game(bundled(language, dataDir)) {
        game::GameManager::statics(world()).MoreGameURL = "";
    }
    engine::World& world() { return game.world(); }
    engine::Prefs& prefs() { return game::gamePrefs(world()); }
    int gold() { return game::GameManager::GetInstance(world()).getGoldCount(); }
    engine::Node* find(const std::string& path) { return world().find(path); }
    bool shown(const std::string& path) { return find(path) != nullptr; }
    std::string text(const std::string& path) {
        engine::Node* n = find(path);
        auto* t = n ? n->get<engine::Text>() : nullptr;
        return t ? t->value : "(none)";
    }
    void tap(const std::string& path) {
        auto r = game.tap(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.message;
    }
    // The home screen with the consent already given on an earlier run.
    void home(bool consented = true) {
        if (consented) prefs().setInt("CM_FirstInGame", 0);
        prefs().setInt("showFristEnterPanel", 1);
        world().loadSceneNow("home");
        game.wait(0.5f);
    }

    test_support::TestGame game;
};

}  // namespace frontend_test
