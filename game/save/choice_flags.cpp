/*
 * Stores answer flags as single preference keys, plus a list of those keys that lets a reset find
 * them again.
 */
#include "game/save/choice_flags.h"

#include <string>

#include "game/core/game_prefs.h"
#include "game/save/name_list.h"

namespace game {

namespace {
constexpr const char* kList = "allValueKey";

std::string flagKey(int number) {
    return "valueKey" + std::to_string(number);
}
}  // namespace

void setChoiceFlag(engine::World& world, int number) {
    engine::Prefs& prefs = gamePrefs(world);
    const std::string key = flagKey(number);
    const std::string list = prefs.getString(kList, "");
    // Listing the key before setting it, and only once, keeps the list free of duplicates when an
    // answer is repeated.
    if (!hasElement(list, key)) prefs.setString(kList, appendName(list, key));
    prefs.setInt(key, 1);
}

bool choiceFlagSet(engine::World& world, int number) {
    return gamePrefs(world).getInt(flagKey(number), 0) != 0;
}

void deleteChoiceFlags(engine::World& world) {
    engine::Prefs& prefs = gamePrefs(world);
    for (const std::string& key : splitNames(prefs.getString(kList, "")))
        if (key.rfind("valueKey", 0) == 0) prefs.deleteKey(key);
    prefs.deleteKey(kList);
}

}  // namespace game
