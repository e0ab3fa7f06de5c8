#pragma once

#include <string>
#include <utility>

#include "game/level/author_tools.h"
#include "game/register_components.h"
#include "support/test_game.h"

namespace test_support {

// The bundled case's content with every game component and the silent sound clock, on `dataDir`
// ("" for a fresh folder).
inline TestGame::Options bundledCase(const std::string& dataDir = "") {
    TestGame::Options o;
    o.contentDir = SLEUTH_CONTENT_DIR;
    o.dataDir = dataDir;
    o.registerComponents = game::registerComponents;
    o.headlessAudio = true;
    return o;
}

// From the hallway: gives room `room`'s key (22, 24 to 28), turns it in the door's lock by taps and
// goes in through the opened door. Fails with the first step that did not work.
inline engine::ScriptResult unlockGuestRoom(TestGame& game, int room) {
    const std::string page = "Canvas_scene/PanelRoot/";
    const std::string n = std::to_string(room - 20);
    const std::string key = "g1_key" + std::to_string(room);
    std::string error;
    if (!game::giveItems(game.world(), key, error)) return {false, 0, error};
    const std::pair<std::string, float> steps[] = {
        {page + "scene29/btn_" + n, 0.5f},
        {"Canvas_ui/Root/uiPanel/itemRoot/root/Viewport/root/" + key, 0.1f},
        {page + "s29_guizi" + n + "/lock/click", 2.2f},
        {page + "scene29/btn_1" + n, 1.1f},
    };
    for (const auto& [path, wait] : steps) {
        if (auto r = game.tap(path); !r.ok) return r;
        game.wait(wait);
    }
    return {true, 0, ""};
}

}  // namespace test_support
