#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace game::Ads {

// "Ads:------------------{s}------------------", the advert layer's console line.
inline void adsLog(engine::World& world, const std::string& s) {
    world.log().info("Ads:------------------", s, "------------------");
}

}  // namespace game::Ads
