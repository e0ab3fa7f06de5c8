#include "game/register_components.h"

#include "engine/scene/component_registry.h"
#include "game/core/game_manager.h"
#include "game/core/loading_text.h"
#include "game/core/message_show.h"
#include "game/core/panel_manager.h"
#include "game/core/scene_loading.h"
#include "game/core/start_case_button.h"

namespace game {

void registerComponents(engine::ComponentRegistry& registry) {
    registry.add<GameManager>("GameManager");
    registry.add<PanelManager>("PanelManager");
    registry.add<toStartScene>("toStartScene");
    registry.add<SceneLoadManager>("SceneLoadManager");
    registry.add<SceneLoadManager2>("SceneLoadManager2");
    registry.add<loadingText>("loadingText");
    registry.add<messageShow>("messageShow");
    registry.add<startCaseButton>("startCaseButton");
}

}  // namespace game
