/*
 * Shows the gold just gained and hides itself when the player takes it. The panel is deactivated,
 * not destroyed, so it can be shown again: start sets the labels once, while onEnable refreshes
 * the amount at each showing. ShowAmount and Click share shownGain_, which ties a closing
 * animation to the gain it was started for.
 */
#include "game/frontend/get_gold_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/panel_tween.h"
#include "game/frontend/frontend_ui.h"

namespace game {

namespace {
constexpr float kShrinkSeconds = 0.4f;
}

void GetGoldPanel::awake() {
    engine::Node& n = node();
    btn_GetGold = n.find("Get");
    btn_GetDoubleGold = n.find("GetDouble");
    text_Count = n.find("count");
    text_title = n.find("title");
    text_getDouble = n.find("GetDouble/text");
    text_get = n.find("Get/text");
    inner = n.find("GetGoldPanel");
    frontend::onTap(this, btn_GetGold.get(), &GetGoldPanel::Click);
}

void GetGoldPanel::start() {
    const char *title = "Get COINS", *get = "Get", *dbl = "Get Double";
    switch (frontend::languageGroupOf(world())) {
        case LanguageGroup::Chinese:
            title = "获得金币", get = "领取", dbl = "双倍领取";
            break;
        case LanguageGroup::Japanese:
            title = "金貨を獲得する", get = "受けいれる", dbl = "ダブル受給";
            break;
        // Other language groups keep the English texts set above.
        default:
            break;
    }
    frontend::setText(text_title.get(), title);
    frontend::setText(text_get.get(), get);
    frontend::setText(text_getDouble.get(), dbl);
    frontend::setShown(btn_GetDoubleGold, false);
}

void GetGoldPanel::onEnable() {
    ShowAmount();
}

void GetGoldPanel::ShowAmount() {
    ++shownGain_;
    playSoundEffect(world(), sound::kGold);
    if (inner) {
        // Stops a shrink still running from the previous gain, then restores the full size, since
        // a finished shrink leaves the scale at 0.
        world().tweens().kill(inner.get());
        inner->setScale({1, 1, 1});
    }
    frontend::setText(text_Count.get(),
                      "+" + std::to_string(GameManager::GetInstance(world()).GetCurrentAddGold()));
}

void GetGoldPanel::Click(engine::Node*) {
    engine::Ref<GetGoldPanel> self(this);
    // Remembers which gain was tapped. If the tap came at count 1 and ShowAmount raises it to 2
    // during the 0.4 s shrink, hide finds 1 and 2 different and leaves the new amount on screen.
    const int gain = shownGain_;
    auto hide = [self, gain] {
        // The reference is tested first because the panel may be gone when the shrink ends.
        if (self && self->shownGain_ == gain) self->node().setActive(false);
    };
    if (inner)
        tweenPanelScale(*inner, 0, kShrinkSeconds, engine::Ease::InBack, hide);
    else
        hide();
}

}  // namespace game
