#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Sliding blocks, scrolling maps, lamps, balls and the case-one mini-games, by the names content
// uses.
void registerMiniGameComponents(engine::ComponentRegistry& registry);

}  // namespace game
