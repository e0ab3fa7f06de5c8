#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/data/game_tables.h"
#include "game/data/world_tables.h"
#include "support/bundled_case.h"
#include "support/temp_dir.h"

namespace hints_test {

// A fresh run of the bundled game with its tables loaded, its remote switch kept local.
class BundledGameTest : public ::testing::Test {
  protected:
    void SetUp() override { restart(); }
    void restart() {
        game = std::make_unique<test_support::TestGame>(test_support::bundledCase(data.str()));
        game::GameManager::statics(world()).MoreGameURL = "http://127.0.0.1:9";
        for (game::TableId id : game::kAllTables)
            game::loadWorldTable(world(), id);
    }
    engine::World& world() { return game->world(); }

    test_support::TempFolder data;
    std::unique_ptr<test_support::TestGame> game;
};

}  // namespace hints_test
