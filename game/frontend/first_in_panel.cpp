/*
 * Shows the consent panel until the player has agreed once, with the answer kept in the game
 * prefs. awake either removes the panel or wires its three buttons to OnClick, which tells them
 * apart by node. Only the enter button closes the panel; the other two open a page and leave it
 * up.
 */
#include "game/frontend/first_in_panel.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/ads/orvo_ad_manager.h"
#include "game/core/game_prefs.h"
#include "game/frontend/frontend_settings.h"
#include "game/frontend/frontend_ui.h"
#include "game/frontend/home_panel.h"

namespace game {

bool FirstInPanel::IsFirstInGame(engine::World& world) {
    // A missing key reads as 1, so a fresh install counts as the first run.
    return gamePrefs(world).getInt(KEY_FirstInGame, 1) == 1;
}

void FirstInPanel::SetFirstInGame(engine::World& world, bool isFirst) {
    gamePrefs(world).setInt(KEY_FirstInGame, isFirst ? 1 : 0);
}

void FirstInPanel::awake() {
    if (!IsFirstInGame(world())) {
        // Returns before any button is wired, so a panel on its way out takes no taps.
        world().destroy(&node());
        return;
    }
    texts.apply(world());
    btn_enterGame = node().find("root/Button_EnterGame");
    btn_user = node().find("root/Button_User");
    btn_private = node().find("root/Button_Private");
    for (engine::NodeRef* b : {&btn_enterGame, &btn_user, &btn_private})
        frontend::onTap(this, b->get(), &FirstInPanel::OnClick);
}

void FirstInPanel::OnClick(engine::Node* button) {
    engine::NodeRef b(button);
    const auto& settings = frontend::frontendSettings(world());
    if (b == btn_enterGame) {
        // Stores the consent and lets the adverts start.
        Ads::OrvoADManager::ConsentGiven(world());
        // Stored as 0, which makes awake remove the panel on the next run.
        SetFirstInGame(world(), false);
        world().destroy(&node());
        // The home panel may not exist, in which case nobody is told.
        if (homePanel* home = homePanel::instance(world())) home->consentGiven();
    } else if (b == btn_user) {
        if (world().platform()) world().platform()->openUrl(settings.userAgreementUrl, log());
    } else if (b == btn_private) {
        if (world().platform()) world().platform()->openUrl(settings.privacyPolicyUrl, log());
    }
}

}  // namespace game
