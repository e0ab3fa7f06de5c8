#include "game/register_components.h"

#include "engine/scene/component_registry.h"
#include "game/core/game_manager.h"
#include "game/core/loading_text.h"
#include "game/core/message_show.h"
#include "game/core/panel_manager.h"
#include "game/core/scene_loading.h"
#include "game/core/start_case_button.h"
#include "game/data/langue_change.h"
#include "game/data/table_readers.h"

namespace game {

void registerComponents(engine::ComponentRegistry& r) {
    // Game core.
    r.add<GameManager>("GameManager");
    r.add<PanelManager>("PanelManager");
    r.add<toStartScene>("toStartScene");
    r.add<SceneLoadManager>("SceneLoadManager");
    r.add<SceneLoadManager2>("SceneLoadManager2");
    r.add<loadingText>("loadingText");
    r.add<messageShow>("messageShow");
    r.add<startCaseButton>("startCaseButton");
    // Data tables and language.
    r.add<GameTIshi>("GameTIshi");
    r.add<otherInfo>("otherInfo");
    r.add<readTipData>("readTipData");
    r.add<readItemData>("readItemData");
    r.add<seleInfos>("seleInfos");
    r.add<talkInfos>("talkInfos");
    r.add<langue_change>("langue_change");
}

}  // namespace game
