#include "game/hints/register_hints.h"

#include "engine/scene/component_registry.h"

namespace game {

void registerHintComponents(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
