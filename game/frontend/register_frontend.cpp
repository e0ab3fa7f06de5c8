/*
 * Ties each front-end component class to the string under which the registry knows it. One call
 * fills the registry, and it only adds entries, creating no component itself. Several classes
 * share a header, such as the settings panels and the promotion panels, so there are fewer
 * includes than entries.
 */
#include "game/frontend/register_frontend.h"

#include "engine/scene/component_registry.h"
#include "game/frontend/back_button.h"
#include "game/frontend/back_confirm.h"
#include "game/frontend/first_in_panel.h"
#include "game/frontend/frist_enter_panel.h"
#include "game/frontend/get_gold_panel.h"
#include "game/frontend/home_panel.h"
#include "game/frontend/info_pages.h"
#include "game/frontend/level_panel.h"
#include "game/frontend/look_ad_panel.h"
#include "game/frontend/more_game_manager.h"
#include "game/frontend/open_panel_button.h"
#include "game/frontend/promotion_panels.h"
#include "game/frontend/sele_level_panel.h"
#include "game/frontend/settings_panels.h"
#include "game/frontend/share_panel.h"
#include "game/frontend/show_frist_panel.h"
#include "game/frontend/table_label.h"
#include "game/frontend/tap_cue_switch.h"
#include "game/frontend/whell_surf_panel.h"

namespace game {

// The strings are a contract with the content and match the class names letter for letter, odd
// spellings such as "FristEnterPanel" and "setingPanel" included. Changing a string cuts off
// content that uses it, while a class can be renamed freely as long as its string stays. A new
// front-end component needs its header above and a line here.
void registerFrontendComponents(engine::ComponentRegistry& registry) {
    registry.add<homePanel>("homePanel");
    registry.add<FirstInPanel>("FirstInPanel");
    registry.add<FristEnterPanel>("FristEnterPanel");
    registry.add<seleLevelPanel>("seleLevelPanel");
    registry.add<LevelPanel>("LevelPanel");
    registry.add<showFristPanel>("showFristPanel");
    registry.add<WhellSurfPanel>("WhellSurfPanel");
    registry.add<GetGoldPanel>("GetGoldPanel");
    registry.add<lookAdPanel>("lookAdPanel");
    registry.add<LookVedioPanel>("LookVedioPanel");
    registry.add<WheelSurfMutiLanguage>("WheelSurfMutiLanguage");
    registry.add<tapCueSwitch>("tapCueSwitch");
    registry.add<CJPanel>("CJPanel");
    registry.add<JSPanel>("JSPanel");
    registry.add<openPanelButton>("openPanelButton");
    registry.add<setingPanel>("setingPanel");
    registry.add<voicePanel>("voicePanel");
    registry.add<aboutPanel>("aboutPanel");
    registry.add<PJPanel>("PJPanel");
    registry.add<noNetPanel>("noNetPanel");
    registry.add<updatasj>("updatasj");
    // Registered like the panels, although code reaches it through GetInstance rather than through
    // a scene reference.
    registry.add<MoreGameManager>("MoreGameManager");
    registry.add<InAdPanel>("InAdPanel");
    registry.add<showInAdPanel>("showInAdPanel");
    registry.add<moreGamePanel>("moreGamePanel");
    registry.add<MoreGame>("MoreGame");
    registry.add<backButton>("backButton");
    registry.add<backConfirm>("backConfirm");
    registry.add<tableLabel>("tableLabel");
    registry.add<sharePanel>("sharePanel");
}

}  // namespace game
