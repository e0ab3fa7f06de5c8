#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Every game component type, by the name content uses.
void registerComponents(engine::ComponentRegistry& registry);

}  // namespace game
