#include "game/interact/triggers/register_triggers.h"

#include "engine/scene/component_registry.h"

namespace game {

void registerTriggerComponents(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
