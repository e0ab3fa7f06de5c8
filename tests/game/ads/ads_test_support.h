#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/sim_ad_network.h"
#include "engine/scene/world.h"
#include "game/ads/advertisement_manager.h"
#include "game/ads/orvo_ad_manager.h"
#include "game/core/game_manager.h"
#include "game/register_components.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace ads_test {

// The bundled content with a gold popup template of its own, so a paid reward can be seen.
class AdContent {
  public:
    AdContent() {
        namespace fs = std::filesystem;
        fs::path bundled = SLEUTH_CONTENT_DIR, here = dir_.path();
        for (const auto& entry : fs::directory_iterator(bundled))
            if (entry.path().filename() != "Prefabs")
                fs::create_symlink(entry.path(), here / entry.path().filename());
        fs::create_directories(here / "Prefabs/public");
        for (const char* part : {"level", "ads"})
            fs::create_directory_symlink(bundled / "Prefabs" / part, here / "Prefabs" / part);
        // The popup of its own is written below, never through a link into the bundled content.
        for (const auto& entry : fs::directory_iterator(bundled / "Prefabs/public"))
            if (entry.path().filename() != "GetGoldPanel.json")
                fs::create_symlink(entry.path(), here / "Prefabs/public" / entry.path().filename());
        std::ofstream(here / "Prefabs/public/GetGoldPanel.json")
            << R"({ "name": "GetGoldPanel", "rect": [0, 0, 300, 100], "image": {} })";
    }
    std::string path() const { return dir_.str(); }

  private:
    test_support::TempFolder dir_;
};

inline test_support::TestGame::Options options(const std::string& content,
                                               const std::string& language = "en-US") {
    test_support::TestGame::Options o;
    o.contentDir = content;
    o.registerComponents = game::registerComponents;
    o.language = language;
    return o;
}

// A headless game whose adverts come from the simulated network with the given settings.
class AdGame {
  public:
    explicit AdGame(engine::SimAdSettings sim = quickSim(), const std::string& language = "en-US")
        : game(options(content.path(), language)) {
        game::GameManager::statics(world()).MoreGameURL = "";
        network().settings() = sim;
    }
    // Loads answer within a frame or two; videos last long enough not to end by themselves.
    static engine::SimAdSettings quickSim() {
        engine::SimAdSettings s;
        for (auto* k : {&s.banner, &s.interstitial, &s.rewarded, &s.native})
            k->loadSeconds = 0.05f;
        s.initSeconds = 0.05f;
        s.videoSeconds = 600;
        return s;
    }

    engine::World& world() { return game.world(); }
    engine::SimAdNetwork& network() { return *game.runtime().adSim(); }
    game::Ads::OrvoADManager& ads() { return game::Ads::OrvoADManager::GetInstance(world()); }
    game::Ads::AdvertisementManagerStatics& manager() {
        return game::Ads::AdvertisementManager::statics(world());
    }
    void command(const std::string& words) {
        std::string error;
        ASSERT_TRUE(network().command(words, error)) << error;
    }
    // Consent given and every first load answered.
    void start() {
        game::Ads::OrvoADManager::ConsentGiven(world());
        game.wait(0.2f);
    }
    int gold() { return game::GameManager::GetInstance(world()).getGoldCount(); }

    AdContent content;
    test_support::TestGame game;
};

}  // namespace ads_test
