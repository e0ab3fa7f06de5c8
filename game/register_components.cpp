#include "game/register_components.h"

#include "engine/scene/component_registry.h"
#include "game/data/langue_change.h"
#include "game/data/table_readers.h"
#include "game/save/game_info_data_manager.h"
#include "game/save/sqlite_tt.h"

namespace game {

void registerComponents(engine::ComponentRegistry& r) {
    // Data tables and language.
    r.add<GameTIshi>("GameTIshi");
    r.add<otherInfo>("otherInfo");
    r.add<readTipData>("readTipData");
    r.add<readItemData>("readItemData");
    r.add<seleInfos>("seleInfos");
    r.add<talkInfos>("talkInfos");
    r.add<langue_change>("langue_change");

    // Saved progress.
    r.add<GameInfoDataManager>("GameInfoDataManager");
    r.add<SQLiteTT>("SQLiteTT");
    r.add<SQLManager>("SQLManager");
}

}  // namespace game
