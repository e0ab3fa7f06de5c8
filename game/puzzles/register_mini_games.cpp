#include "game/puzzles/register_mini_games.h"

#include "engine/scene/component_registry.h"

namespace game {

void registerMiniGameComponents(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
