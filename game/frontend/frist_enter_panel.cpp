/*
 * Opens the welcome panel with a pop, keeps a banner advert up while it is enabled, and shrinks it
 * away on the close button.
 */
#include "game/frontend/frist_enter_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/ads/orvo_ad_manager.h"
#include "game/core/core_links.h"
#include "game/frontend/frontend_ui.h"

namespace game {

namespace {
constexpr float kCloseSeconds = 0.3f;
}

void FristEnterPanel::awake() {
    texts.apply(world());
    root = node().find("root");
    close_btn1 = node().find("root/close");
    // Passing false leaves the root's scale alone, so the pop starts from whatever size it has.
    frontend::popOpen(root.get(), false);
    frontend::onTap(this, close_btn1.get(), &FristEnterPanel::onClick);
}

void FristEnterPanel::onEnable() {
    Ads::OrvoADManager::GetInstance(world()).ShowBanner();
}

void FristEnterPanel::onDisable() {
    if (Ads::OrvoADManager* ads = Ads::OrvoADManager::Instance(world())) ads->HideBanner();
}

void FristEnterPanel::onClick(engine::Node*) {
    // The panel stays tappable while it shrinks; the flag stops a second tap from starting another
    // close.
    if (closing_) return;
    closing_ = true;
    playButtonSound(world());
    frontend::shrinkAndDestroy(world(), root.get(), node(), kCloseSeconds);
}

}  // namespace game
