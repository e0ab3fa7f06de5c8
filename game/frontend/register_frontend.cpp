#include "game/frontend/register_frontend.h"

#include "engine/scene/component_registry.h"
#include "game/frontend/back_button.h"
#include "game/frontend/back_confirm.h"
#include "game/frontend/table_label.h"

namespace game {

void registerFrontendComponents(engine::ComponentRegistry& registry) {
    registry.add<backButton>("backButton");
    registry.add<backConfirm>("backConfirm");
    registry.add<tableLabel>("tableLabel");
}

}  // namespace game
