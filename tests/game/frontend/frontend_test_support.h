#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/sim_ad_network.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/ads/orvo_ad_manager.h"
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
    // A tap at the node's place on screen, for a node whose path names another one first.
    void tapAt(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        const auto p = n->worldPosition();
        auto r = game.script().runLine("tap " + std::to_string(p.x) + " " + std::to_string(p.y));
        ASSERT_TRUE(r.ok) << r.message;
    }
    // Adverts answer at once; videos wait for the test to finish them.
    void quickAdverts() {
        auto& sim = game.runtime().adSim()->settings();
        for (auto* k : {&sim.banner, &sim.interstitial, &sim.rewarded, &sim.native})
            k->loadSeconds = 0.05f;
        sim.initSeconds = 0.05f;
        sim.videoSeconds = 600;
        prefs().setInt("CM_FirstInGame", 0);
        game::Ads::OrvoADManager::ConsentGiven(world());
        game.wait(0.2f);
    }
    // Case 1's game scene with its in-game UI.
    void inCase() {
        prefs().setInt("curLevel", 1);
        game::GameManager::statics(world()).cur_level = 1;
        world().loadSceneNow("gameScene");
        game.wait(0.3f);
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
