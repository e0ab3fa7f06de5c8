/*
 * Flips a saved on/off preference at each tap and writes the matching word on the button. The
 * preference is the only store of the state: Click writes it and showState reads it back, so the
 * label shows what was saved.
 */
#include "game/frontend/tap_cue_switch.h"

#include "engine/platform/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/core_links.h"
#include "game/core/game_prefs.h"
#include "game/data/table_readers.h"
#include "game/data/world_tables.h"
#include "game/frontend/frontend_ui.h"

namespace game {

namespace {
constexpr const char* kPref = "tapCue";
}  // namespace

void tapCueSwitch::describe(engine::Fields& f) {
    f("onId", onId);
    f("offId", offId);
}

void tapCueSwitch::awake() {
    frontend::onTap(this, &node(), &tapCueSwitch::Click);
    showState();
}

void tapCueSwitch::Click(engine::Node*) {
    playButtonSound(world());
    auto& prefs = gamePrefs(world());
    // An unset preference counts as on, so the first tap stores 0; showState has to read with the
    // same default of 1.
    prefs.setInt(kPref, prefs.getInt(kPref, 1) == 0 ? 1 : 0);
    showState();
}

void tapCueSwitch::showState() {
    engine::Node* label = node().find("Text");
    auto* text = label ? label->get<engine::Text>() : nullptr;
    if (!text) {
        log().warn("tapCueSwitch on ", node().path(), " has no Text");
        return;
    }
    loadWorldTable(world(), TableId::OtherInfo);
    bool on = gamePrefs(world()).getInt(kPref, 1) != 0;
    text->setText(otherInfo::getInfo(world(), on ? onId : offId));
}

}  // namespace game
