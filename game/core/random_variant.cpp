/*
 * Reads which variant of a puzzle is in play and checks it against the caller's list. Known keys
 * go through GameManager, others straight to the saved preferences.
 */
#include "game/core/random_variant.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"

namespace game {

int randomVariantCount(std::string_view key) {
    if (key == "rundom_numb") return 4;
    if (key == "rundom_numb_1") return 5;
    return 0;
}

int randomVariantIndex(engine::World& world, std::string_view key, int count) {
    std::string name(key);
    int value = randomVariantCount(key) > 0 ? GameManager::randomVariant(world, name)
                                            : gamePrefs(world).getInt(name, 0);
    // With a count of 4, values 0 to 3 pass while 4 and -1 fall back to 0.
    bool inRange = value >= 0 && (count <= 0 || value < count);
    if (inRange) return value;
    world.log().warn("random variant ", key, " = ", value, " is not one of its ", count,
                     " variants; variant 0 is used");
    return 0;
}

}  // namespace game
