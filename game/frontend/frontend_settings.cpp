/*
 * Reads the front end's settings from JSON over the defaults in FrontendSettings. frontendSettings
 * does this on a world's first call and afterwards hands out the same stored object, so a change
 * made through the reference is seen by later callers. Each key is checked by itself, so one bad
 * value leaves the others in force.
 */
#include "game/frontend/frontend_settings.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace game::frontend {

namespace {

struct SettingsState {
    FrontendSettings settings;
    bool read = false;
};

// Used only in the messages; the file is loaded by its name without the extension.
constexpr const char* kFile = "config/frontend.json";

void readInto(engine::Resources& resources, FrontendSettings& s) {
    auto json = resources.json("config/frontend");
    // A file whose top level is not an object leaves all defaults in place, without a message from
    // here.
    if (!json || !json->is_object()) return;
    engine::Log& log = resources.log();
    auto text = [&](const char* key, std::string& into) {
        auto it = json->find(key);
        if (it == json->end()) return;
        if (it->is_string())
            into = it->get<std::string>();
        else
            log.warn(kFile, ": '", key, "' must be a string");
    };
    auto list = [&](const char* key, std::vector<std::string>& into) {
        auto it = json->find(key);
        if (it == json->end()) return;
        if (!it->is_array()) {
            log.warn(kFile, ": '", key, "' must be a list of strings");
            return;
        }
        // A list replaces the default instead of adding to it, so an empty list clears it. Entries
        // that are not strings are dropped silently: ["a", 5, "b"] gives a and b.
        into.clear();
        for (const auto& v : *it)
            if (v.is_string()) into.push_back(v.get<std::string>());
    };
    auto count = [&](const char* key, auto& into) {
        auto it = json->find(key);
        if (it == json->end()) return;
        // Zero, negatives and fractions such as 2.5 are refused with a warning, and the default
        // stays. The cast fits the value to the field, which may be an int or a size_t.
        if (it->is_number_integer() && it->template get<long long>() > 0)
            into =
                static_cast<std::remove_reference_t<decltype(into)>>(it->template get<long long>());
        else
            log.warn(kFile, ": '", key, "' must be a positive whole number");
    };
    text("userAgreement", s.userAgreementUrl);
    text("privacyPolicy", s.privacyPolicyUrl);
    text("firstSocialPage", s.firstSocialPageUrl);
    text("promotionServer", s.promotionServer);
    list("promotionHosts", s.promotionHosts);
    list("inAdPages", s.inAdPages);
    text("sharePage", s.sharePage);
    count("promotionListMaxBytes", s.promotionListMaxBytes);
    count("promotionIconMaxBytes", s.promotionIconMaxBytes);
    count("promotionMaxLines", s.promotionMaxLines);
    count("promotionIconMaxSide", s.promotionIconMaxSide);
    // Not read through count because fractions are allowed here: 2.5 passes, 0 does not.
    if (auto it = json->find("promotionTimeoutSeconds"); it != json->end()) {
        if (it->is_number() && it->get<double>() > 0)
            s.promotionTimeoutSeconds = it->get<double>();
        else
            log.warn(kFile, ": 'promotionTimeoutSeconds' must be a positive number");
    }
}

}  // namespace

FrontendSettings& frontendSettings(engine::World& world) {
    auto& state = world.classState<SettingsState>();
    if (!state.read) {
        // Set before reading, so a missing file is not looked for again on later calls.
        state.read = true;
        readInto(world.resources(), state.settings);
    }
    return state.settings;
}

}  // namespace game::frontend
