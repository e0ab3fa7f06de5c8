#include "game/level/level_links.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/story/text_labels.h"

namespace game {

void showInterstitialAdvert(engine::World& world) {
    world.log().info("no ad manager: interstitial not shown");
}

bool rewardVideoReady(engine::World&) {
    return false;
}

void showRewardVideo(engine::World& world, std::function<void()>) {
    world.log().info("no ad manager: rewarded video not shown");
}

void showAdvertNotReady(engine::World& world) {
    world.log().info("no ad manager: no advert is ready");
}

void requestWalkthrough(engine::World& world) {
    world.log().info("no walkthrough to open");
}

void showItemCaption(engine::World& world, const std::string& itemName) {
    if (ShowText* caption = ShowText::instance(world))
        caption->showText(itemName);
    else
        world.log().debug("no caption display for ", itemName);
}

}  // namespace game
