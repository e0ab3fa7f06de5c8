#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/interact/base_guizi.h"
#include "game/interact/interact_test_support.h"

namespace mini_games_test {

// The interactables' test session with the puzzles of tests/data/content/puzzles_b/: a puzzle is
// shown under the page root by its file name, and taps go through hit testing.
class PuzzleSession : public interact_test::Session {
  public:
    explicit PuzzleSession(const std::string& dataDir = "") : Session(dataDir) { enter(); }

    // The template puzzles_b/<name> under the page root, named <name>, one frame on.
    engine::Node* show(const std::string& name) {
        engine::Node* panel = world().instantiate("puzzles_b/" + name, pageRoot());
        EXPECT_NE(panel, nullptr) << name;
        if (!panel) return nullptr;
        panel->setName(name);
        game.frames(1);
        return panel;
    }
    // Counts the completions of the container at `path` (below the page root) from now on.
    std::shared_ptr<int> countCompletions(const std::string& path) {
        auto count = std::make_shared<int>(0);
        engine::Node* n = at("Canvas_scene/PanelRoot/" + path);
        EXPECT_NE(n, nullptr) << path;
        if (auto* container = n ? n->get<game::baseGuizi>() : nullptr)
            container->OverEvent.add([count] { ++*count; });
        return count;
    }
    void taps(const std::string& prefix, std::initializer_list<const char*> names,
              float between = 0) {
        for (const char* name : names) {
            tap(prefix + name);
            if (between > 0) game.wait(between);
        }
    }
    bool shown(const std::string& path) {
        engine::Node* n = at("Canvas_scene/PanelRoot/" + path);
        return n && n->activeInHierarchy();
    }
};

class PuzzleTest : public ::testing::Test, public PuzzleSession {};

}  // namespace mini_games_test
