#include "game/frontend/register_frontend.h"

#include "engine/scene/component_registry.h"
#include "game/frontend/back_button.h"
#include "game/frontend/back_confirm.h"

namespace game {

void registerFrontendComponents(engine::ComponentRegistry& registry) {
    registry.add<backButton>("backButton");
    registry.add<backConfirm>("backConfirm");
}

}  // namespace game
