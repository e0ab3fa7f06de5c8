#include "game/register_components.h"

#include "engine/scene/component_registry.h"
#include "game/frontend/demo_button.h"

namespace game {

void registerComponents(engine::ComponentRegistry& registry) {
    registry.add<DemoButton>("DemoButton");
}

}  // namespace game
