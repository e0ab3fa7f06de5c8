#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Small scene triggers and animations, by the names content uses.
void registerTriggerComponents(engine::ComponentRegistry& registry);

}  // namespace game
