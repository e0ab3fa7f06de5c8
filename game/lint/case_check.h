#pragma once

#include "game/lint/finding.h"

namespace engine {
class World;
}

namespace game::lint {

// Every check of the case's content that needs the game's knowledge, for `sleuth --lint`.
Findings checkCase(engine::World& world, int level);

}  // namespace game::lint
