#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Home screen, settings, reward and promotion components, by the names content uses.
void registerFrontendComponents(engine::ComponentRegistry& registry);

}  // namespace game
