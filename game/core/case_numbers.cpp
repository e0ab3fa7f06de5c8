/*
 * Reads both numbers from the GameManager statics, which works before a GameManager component has
 * been made.
 */
#include "game/core/case_numbers.h"

#include "game/core/game_manager.h"

namespace game {

std::int32_t currentCase(engine::World& world) {
    return GameManager::statics(world).cur_level;
}

std::int32_t lastPlayableCase(engine::World& world) {
    return GameManager::statics(world).Max_level;
}

}  // namespace game
