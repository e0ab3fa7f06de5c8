#include "game/ads/register_ads.h"

#include "engine/scene/component_registry.h"

namespace game {

void registerAdComponents(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
