#pragma once

#include <string>

namespace engine {
class Resources;
}

namespace game {

// Addresses the game core uses, read from the content file "config/settings".
struct GameSettings {
    std::string moreGameUrl;  // the configuration server (https); empty: no remote switch
    std::string storePageUrl = "https://store.sleuth.example/app/sleuth";
    std::string socialPageUrl = "https://social.sleuth.example/sleuth";
    std::string makerSiteUrl = "https://www.sleuth.example";
    std::string developerPageUrl = "https://store.sleuth.example/developer/sleuth";
    double switchTimeoutSeconds = 10;  // the remote switch request, connect included
};

// A missing file or key keeps the default; a key of the wrong type is a diagnostic.
GameSettings readGameSettings(engine::Resources& resources);

}  // namespace game
