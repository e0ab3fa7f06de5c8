/*
 * Gives story tests a small world of two canvases, each with a root for panels, and helpers that
 * reach nodes by path. The constructor builds the nodes before a derived fixture adds its tables
 * and objects, so those can already be attached to the roots. Lookups, taps and checks all go
 * through the one game held by the fixture.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../data/table_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/data/world_tables.h"
#include "game/register_components.h"
#include "support/test_game.h"

namespace story_test {

constexpr const char* kPanel = "Canvas_scene/PanelRoot/PanelManager";

// The content folder comes from a macro that the build must define.
inline test_support::TestGame::Options bundled() {
    test_support::TestGame::Options o;
    o.contentDir = SLEUTH_CONTENT_DIR;
    o.registerComponents = game::registerComponents;
    return o;
}

// The bundled panel templates over the two canvases and no level, with tables of the test's own.
class StoryTest : public ::testing::Test {
  protected:
    // A derived fixture can pass changed options, for example to turn on headless audio.
    explicit StoryTest(test_support::TestGame::Options options = bundled())
        : game(std::move(options)) {
        for (const char* name : {"Canvas_scene/PanelRoot", "Canvas_ui/Root"}) {
            std::string path(name);
            // "Canvas_scene/PanelRoot" is split at the slash into a canvas and its child, both of
            // the same size.
            engine::Node* canvas = w().createNode(path.substr(0, path.find('/')));
            canvas->setSize({1334, 750});
            canvas->add<engine::Canvas>();
            w().createNode(path.substr(path.find('/') + 1), canvas)->setSize({1334, 750});
        }
        game.log().setEcho(false);
    }

    engine::World& w() { return game.world(); }
    game::GameManager& gm() { return game::GameManager::GetInstance(w()); }

    // Rows after a header row; each row is country key, id, then texts.
    void giveTable(game::TableId id, const std::vector<std::vector<std::string>>& rows) {
        std::string text = table_fixture::sheet(rows);
        // The loader ignores the path it is given and returns the captured text, so no table file
        // is read.
        game::worldTables(w()).loadTable(id, [text](const std::string&) { return text; });
    }

    engine::Node* at(const std::string& path) { return w().find(path); }
    std::string textAt(const std::string& path) {
        engine::Node* n = at(path);
        auto* t = n ? n->get<engine::Text>() : nullptr;
        return t ? t->value : "<none>";
    }
    bool shown(const std::string& path) {
        engine::Node* n = at(path);
        // A missing node counts as not shown, so a false result does not prove that the node
        // exists.
        return n && n->activeInHierarchy();
    }
    void tap(const std::string& path) {
        auto r = game.tap(path);
        ASSERT_TRUE(r.ok) << r.message;
    }

    test_support::TestGame game;
};

}  // namespace story_test
