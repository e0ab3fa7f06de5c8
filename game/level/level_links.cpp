/*
 * Gives level code plain functions for adverts, the walkthrough and item captions, each passing
 * the call to the singleton that does the work.
 */
#include "game/level/level_links.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/ads/orvo_ad_manager.h"
#include "game/core/game_manager.h"
#include "game/story/text_labels.h"

namespace game {

void showInterstitialAdvert(engine::World& world) {
    Ads::OrvoADManager::GetInstance(world).ShowInterstitial();
}

bool rewardVideoReady(engine::World& world) {
    return Ads::OrvoADManager::GetInstance(world).RewardVideoReady();
}

// The callback is moved on to the advert manager; nothing here runs it, so a caller must not count
// on the reward when this returns.
void showRewardVideo(engine::World& world, std::function<void()> onReward) {
    Ads::OrvoADManager::GetInstance(world).ShowRewardVideo(std::move(onReward));
}

void showAdvertNotReady(engine::World& world) {
    Ads::OrvoADManager::GetInstance(world).ADNotReady();
}

void requestWalkthrough(engine::World& world) {
    GameManager::GetInstance(world).reqHelp();
}

// The caption display may be absent: showing then leaves only a debug line, and clearing does
// nothing.
void showItemCaption(engine::World& world, const std::string& itemName) {
    if (ShowText* caption = ShowText::instance(world))
        caption->showText(itemName);
    else
        world.log().debug("no caption display for ", itemName);
}

void clearItemCaption(engine::World& world, const std::string& itemName) {
    if (ShowText* caption = ShowText::instance(world)) caption->clearText(itemName);
}

}  // namespace game
