#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Advertising components, by the names content uses.
void registerAdComponents(engine::ComponentRegistry& registry);

}  // namespace game
