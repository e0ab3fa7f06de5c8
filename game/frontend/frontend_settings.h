#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game::frontend {

// Addresses and limits of the front end, from the content file "config/frontend".
struct FrontendSettings {
    std::string userAgreementUrl = "https://www.sleuth.example/agreement";
    std::string privacyPolicyUrl = "https://www.sleuth.example/privacy";
    std::string firstSocialPageUrl = "https://social.sleuth.example/sleuth-first";
    // The cross-promotion server, ending in "/"; empty: no list is asked for.
    std::string promotionServer;
    // Hosts whose pages a promotion may open in the browser.
    std::vector<std::string> promotionHosts;
    std::vector<std::string> inAdPages;  // the store pages of the in-game promotions, in order
    // The game's page that the share panel passes on; empty: the invitation goes without one.
    std::string sharePage;
    std::size_t promotionListMaxBytes = 16 * 1024;
    std::size_t promotionIconMaxBytes = 256 * 1024;
    std::size_t promotionMaxLines = 32;
    int promotionIconMaxSide = 512;  // pixels, either side
    double promotionTimeoutSeconds = 10;
};

// Read once per world; a missing file or key keeps the default, a wrong type is a diagnostic.
FrontendSettings& frontendSettings(engine::World& world);

}  // namespace game::frontend
