#include "game/frontend/register_frontend.h"

#include "engine/scene/component_registry.h"
#include "game/frontend/first_in_panel.h"
#include "game/frontend/frist_enter_panel.h"
#include "game/frontend/home_panel.h"
#include "game/frontend/level_panel.h"
#include "game/frontend/sele_level_panel.h"
#include "game/frontend/show_frist_panel.h"

namespace game {

void registerFrontendComponents(engine::ComponentRegistry& registry) {
    registry.add<homePanel>("homePanel");
    registry.add<FirstInPanel>("FirstInPanel");
    registry.add<FristEnterPanel>("FristEnterPanel");
    registry.add<seleLevelPanel>("seleLevelPanel");
    registry.add<LevelPanel>("LevelPanel");
    registry.add<showFristPanel>("showFristPanel");
}

}  // namespace game
