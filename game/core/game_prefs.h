#pragma once

#include "engine/platform/prefs.h"
#include "engine/scene/world.h"

namespace game {

// The world's preference store; a world without one (a narrow unit test) gets one in memory.
inline engine::Prefs& gamePrefs(engine::World& world) {
    return world.prefs() ? *world.prefs() : world.classState<engine::Prefs>();
}

}  // namespace game
