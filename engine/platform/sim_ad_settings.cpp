/*
 * Turns the content's JSON into a settings struct that is usable whatever the content holds: it
 * starts from the defaults, and a missing key or rejected value leaves its default in place.
 * Reader does the checking key by key and warns about rejected values. Overrides are a separate
 * second pass over the finished struct, so they must come after the read to win over the content.
 */
#include "engine/platform/sim_ad_settings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

constexpr const char* kFile = "config/ads_sim";

class Reader {
  public:
    Reader(const nlohmann::json& json, Log& log) : json_(json), log_(log) {}

    // `where` only prefixes the key in the warning, as in 'banner.fill'. A rejected value leaves
    // `into` as it was.
    void number(const nlohmann::json& obj, const char* key, float& into, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        auto v = jsonFloat(*it);
        if (v && *v >= 0)
            into = *v;
        else
            log_.warn(kFile, ".json: '", where, key, "' must be a number of at least 0");
    }
    // The range is checked as long long, before narrowing to int. A number written as 2.0 is a
    // float to the JSON library and is rejected.
    void integer(const char* key, int& into) {
        auto it = json_.find(key);
        if (it == json_.end()) return;
        if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= 100000)
            into = int(it->get<long long>());
        else
            log_.warn(kFile, ".json: '", key, "' must be a whole number from 0 to 100000");
    }
    void flag(const char* key, bool& into) {
        auto it = json_.find(key);
        if (it == json_.end()) return;
        if (it->is_boolean())
            into = it->get<bool>();
        else
            log_.warn(kFile, ".json: '", key, "' must be true or false");
    }
    void kind(const char* key, SimAdKindSettings& into) {
        auto it = json_.find(key);
        if (it == json_.end()) return;
        if (!it->is_object()) {
            log_.warn(kFile, ".json: '", key, "' must be an object");
            return;
        }
        std::string where = std::string(key) + ".";
        number(*it, "fill", into.fill, where);
        // A fill above 1 is lowered without a warning: 1.5 becomes 1.
        into.fill = std::min(into.fill, 1.0f);
        number(*it, "loadSeconds", into.loadSeconds, where);
    }
    void top(const char* key, float& into) { number(json_, key, into, ""); }

  private:
    const nlohmann::json& json_;
    Log& log_;
};

}  // namespace

SimAdSettings readSimAdSettings(Resources& resources) {
    SimAdSettings s;
    auto json = resources.json(kFile);
    if (!json) return s;
    if (!json->is_object()) {
        resources.log().warn(kFile, ".json must hold an object");
        return s;
    }
    Reader r(*json, resources.log());
    r.kind("banner", s.banner);
    r.kind("interstitial", s.interstitial);
    r.kind("rewarded", s.rewarded);
    r.kind("native", s.native);
    r.top("initSeconds", s.initSeconds);
    r.flag("initFails", s.initFails);
    r.flag("euTraffic", s.euTraffic);
    r.integer("consentLevel", s.consentLevel);
    r.top("interstitialCountdown", s.interstitialCountdown);
    r.top("videoSeconds", s.videoSeconds);
    r.integer("screenWidth", s.screenWidth);
    r.integer("screenHeight", s.screenHeight);
    // The integer check lets 0 through, but a screen side serves as a divisor when adverts are
    // scaled onto the canvas.
    s.screenWidth = std::max(s.screenWidth, 1);
    s.screenHeight = std::max(s.screenHeight, 1);
    return s;
}

// Unset overrides change nothing; values out of range are clamped silently.
void applyOverrides(SimAdSettings& s, const SimAdOverrides& o) {
    for (SimAdKindSettings* k : {&s.banner, &s.interstitial, &s.rewarded, &s.native}) {
        if (o.fill) k->fill = std::clamp(*o.fill, 0.0f, 1.0f);
        if (o.loadSeconds) k->loadSeconds = std::max(*o.loadSeconds, 0.0f);
    }
    // Setting this to false also counts: it turns EU traffic off and puts the level back to 0,
    // whatever the content said.
    if (o.euConsent) {
        s.euTraffic = *o.euConsent;
        s.consentLevel = *o.euConsent ? 2 : 0;
    }
}

}  // namespace engine
