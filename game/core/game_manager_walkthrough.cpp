// The help button's way into the walkthrough.

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"
#include "game/core/walkthrough_keys.h"

namespace game {

namespace {
constexpr int kFirstPageGold = 5;
constexpr const char* kUiRoot = "Canvas_ui/Root";
}  // namespace

void GameManager::reqHelp() {
    log().debug("reqHelp");
    auto& s = statics(world());
    const int level = s.cur_level;
    if (!GetFristTips(level)) {
        // Outside case 1 the help button opens page 1 for gold; tickets are never spent here.
        if (getGoldCount() < kFirstPageGold) return;
        prefs().setInt("goldCount", getGoldCount() - kFirstPageGold);
        addGold(-kFirstPageGold);
        prefs().setInt(pageOpenKey(level, 1), 1);
    }
    if (!s.helpPanelOBJ) s.helpPanelOBJ = loadUnder("help/helpPanel", kUiRoot);
}

}  // namespace game
