#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Tile boards, code locks and picture puzzles, by the names content uses.
void registerBoardPuzzleComponents(engine::ComponentRegistry& registry);

}  // namespace game
