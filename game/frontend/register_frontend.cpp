#include "game/frontend/register_frontend.h"

#include "engine/scene/component_registry.h"
#include "game/frontend/table_label.h"

namespace game {

void registerFrontendComponents(engine::ComponentRegistry& registry) {
    registry.add<tableLabel>("tableLabel");
}

}  // namespace game
