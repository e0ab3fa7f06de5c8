/*
 * Ties the hint and walkthrough classes to the strings under which content names them. A class can
 * be renamed freely, but its string has to stay, or content that uses it no longer finds the
 * component.
 */
#include "game/hints/register_hints.h"

#include "engine/scene/component_registry.h"
#include "game/hints/help_panel.h"
#include "game/hints/help_panel_buy.h"
#include "game/hints/random_show_tip.h"
#include "game/hints/show_tip.h"
#include "game/hints/show_tip_over.h"
#include "game/hints/show_tip_panel.h"
#include "game/hints/show_tip_panel_new.h"

namespace game {

void registerHintComponents(engine::ComponentRegistry& r) {
    r.add<showTipPanel>("showTipPanel");
    r.add<showTipPanel_new>("showTipPanel_new");
    r.add<showTip>("showTip");
    r.add<showTip_over>("showTip_over");
    r.add<randomShowTip>("randomShowTip");
    r.add<helpPanel>("helpPanel");
    r.add<helpPanel_buy>("helpPanel_buy");
}

}  // namespace game
