#pragma once

#include <cstdint>

namespace engine {
class World;
}

namespace game {

// The current case (the game core's `cur_level`) and the number of playable cases (`Max_level`).
std::int32_t currentCase(engine::World& world);
std::int32_t lastPlayableCase(engine::World& world);

}  // namespace game
