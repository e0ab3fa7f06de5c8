/*
 * Ties each advert component type to a string key; content that uses a key depends on its exact
 * spelling.
 */
#include "game/ads/register_ads.h"

#include "engine/scene/component_registry.h"
#include "game/ads/ad_show_panel.h"
#include "game/ads/orvo_ad_manager.h"

namespace game {

void registerAdComponents(engine::ComponentRegistry& registry) {
    registry.add<Ads::OrvoADManager>("OrvoADManager");
    registry.add<Ads::adShowPanel>("adShowPanel");
}

}  // namespace game
