#include "game/register_components.h"

#include "engine/scene/component_registry.h"

namespace game {

void registerComponents(engine::ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace game
