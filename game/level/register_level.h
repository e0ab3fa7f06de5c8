#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Level-play components that have no place in the shared list, by the names content uses.
void registerLevelComponents(engine::ComponentRegistry& registry);

}  // namespace game
