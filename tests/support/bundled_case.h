#pragma once

#include <string>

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

}  // namespace test_support
