#pragma once

// What level play needs from parts that are built elsewhere: the advert service, the walkthrough
// and the item caption. Each is one free function so that connecting the real part changes only
// level_links.cpp.

#include <functional>
#include <string>

namespace engine {
class World;
}

namespace game {

// The advert service (game/ads). The reward runs at most once, when the advert network reports
// it, possibly after the caller is gone.
void showInterstitialAdvert(engine::World& world);
bool rewardVideoReady(engine::World& world);
void showRewardVideo(engine::World& world, std::function<void()> onReward);
void showAdvertNotReady(engine::World& world);

// The in-game help button's request for the walkthrough.
void requestWalkthrough(engine::World& world);

// The caption of the inventory item the player has just selected.
void showItemCaption(engine::World& world, const std::string& itemName);
// An item that left the bar takes its caption with it.
void clearItemCaption(engine::World& world, const std::string& itemName);

}  // namespace game
