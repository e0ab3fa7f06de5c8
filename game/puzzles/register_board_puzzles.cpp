#include "game/puzzles/register_board_puzzles.h"

#include "engine/scene/component_registry.h"

namespace game {

void registerBoardPuzzleComponents(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
