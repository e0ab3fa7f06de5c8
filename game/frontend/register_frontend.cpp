#include "game/frontend/register_frontend.h"

#include "engine/scene/component_registry.h"

namespace game {

void registerFrontendComponents(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
