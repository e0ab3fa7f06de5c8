#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Dialogue, choice, culprit reveal and ending components, by the names content uses.
void registerStoryComponents(engine::ComponentRegistry& registry);

}  // namespace game
