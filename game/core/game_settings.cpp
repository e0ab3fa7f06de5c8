/*
 * Builds the game's settings by laying the values of a JSON content file over the defaults in the
 * struct. Each key is checked by itself, so one bad entry does not cost the others.
 */
#include "game/core/game_settings.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace game {

GameSettings readGameSettings(engine::Resources& resources) {
    GameSettings s;
    auto json = resources.json("config/settings");
    if (!json || !json->is_object()) return s;
    auto read = [&](const char* key, std::string& into) {
        auto it = json->find(key);
        // An absent key is normal and stays silent; only a value of the wrong type is logged.
        if (it == json->end()) return;
        if (it->is_string())
            into = it->get<std::string>();
        else
            resources.log().warn("config/settings.json: '", key, "' must be a string");
    };
    read("MoreGameURL", s.moreGameUrl);
    read("storePage", s.storePageUrl);
    read("socialPage", s.socialPageUrl);
    read("makerSite", s.makerSiteUrl);
    read("developerPage", s.developerPageUrl);
    if (auto it = json->find("switchTimeoutSeconds"); it != json->end()) {
        // Zero and negative numbers are refused like text: 0 logs a warning and leaves the default
        // of 10 seconds.
        if (it->is_number() && it->get<double>() > 0)
            s.switchTimeoutSeconds = it->get<double>();
        else
            resources.log().warn(
                "config/settings.json: 'switchTimeoutSeconds' must be a positive "
                "number");
    }
    return s;
}

}  // namespace game
