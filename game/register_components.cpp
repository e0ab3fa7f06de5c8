#include "game/register_components.h"

#include "engine/scene/component_registry.h"
#include "game/core/timer_manager.h"

namespace game {

void registerComponents(engine::ComponentRegistry& registry) {
    registry.add<timerManager>("timerManager");
}

}  // namespace game
