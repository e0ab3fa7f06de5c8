/*
 * Runs a panel that offers gold for watching a video. start() publishes the panel as the world's
 * instance, wires three buttons to Click, fills the labels and subscribes to gold changes;
 * onDestroy() drops that subscription. Enabling and disabling the panel shows and hides the
 * banner. The reward callback holds only the world, because Click closes the panel as soon as the
 * video is requested.
 */
#include "game/ads/ad_show_panel.h"

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/ads/orvo_ad_manager.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/panel_tween.h"
#include "game/data/table_readers.h"
#include "game/level/new_event_interface.h"

namespace game::Ads {

namespace {
constexpr float kOpenSeconds = 0.4f;

void setText(engine::Node* n, const std::string& value) {
    if (auto* t = n ? n->get<engine::Text>() : nullptr) t->setText(value);
}
}  // namespace

adShowPanel* adShowPanel::instance(engine::World& world) {
    return world.classState<adShowPanelStatics>().instance.get();
}

void adShowPanel::start() {
    world().classState<adShowPanelStatics>().instance = this;
    // The callbacks hold a Ref and test it before use, since they may run after the panel is
    // destroyed.
    engine::Ref<adShowPanel> self(this);
    for (engine::NodeRef* b : {&lookVedioBtn, &pjBtn, &close})
        if (*b)
            NewEventInterface::AddOnEvent(
                b->get(),
                [self](engine::Node* go) {
                    if (self) self->Click(go);
                },
                "onClick");
    // Stops at the shorter list, so a label without an id keeps its text.
    for (std::size_t i = 0; i < labels.size() && i < labelIds.size(); ++i)
        setText(labels[i].get(), otherInfo::getInfo(world(), labelIds[i]));
    goldListener_ = GameManager::GetInstance(world()).AddEvent_gold([self] {
        if (self) self->upDataGoldShow();
    });
    // Tells onDestroy that start() ran; goldListener_ alone can't, as it is 0 before any
    // subscription.
    subscribed_ = true;
    // The listener reports later changes only, so the current amount is written once here.
    upDataGoldShow();
    if (root) {
        root->setScale({0, 0, 1});
        tweenPanelScale(*root, 1, kOpenSeconds, engine::Ease::OutBack);
    }
}

void adShowPanel::onEnable() {
    OrvoADManager::GetInstance(world()).ShowBanner();
}

void adShowPanel::onDisable() {
    if (OrvoADManager* ads = OrvoADManager::Instance(world())) ads->HideBanner();
}

void adShowPanel::onDestroy() {
    // Only a game core that is still there holds the subscription.
    GameManager* core = GameManager::statics(world()).instance.get();
    if (core && subscribed_) core->DeleEvent_gold(goldListener_);
}

void adShowPanel::Click(engine::Node* button) {
    playButtonSound(world());
    engine::NodeRef b(button);
    if (b == lookVedioBtn) {
        OrvoADManager& ads = OrvoADManager::GetInstance(world());
        if (ads.RewardVideoReady()) {
            engine::World* w = &world();
            ads.ShowRewardVideo([w] { getGold3(*w); });
        } else {
            ads.ADNotReady();
        }
        // Closes whether or not a video was ready; the rating button below leaves the panel open.
        closePanel();
    } else if (b == pjBtn) {
        GameManager::GetInstance(world()).goPJPanel();
    } else if (b == close) {
        closePanel();
    }
}

void adShowPanel::upDataGoldShow() {
    setText(myGold.get(), std::to_string(GameManager::GetInstance(world()).getGoldCount()));
}

void adShowPanel::getGold3(engine::World& world) {
    GameManager::GetInstance(world).setGoldCount(kVideoGold);
}

void adShowPanel::closePanel() {
    world().destroy(&node());
}

}  // namespace game::Ads
