#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Hint tip and walkthrough components, by the names content uses.
void registerHintComponents(engine::ComponentRegistry& registry);

}  // namespace game
