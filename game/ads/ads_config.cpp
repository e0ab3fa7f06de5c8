/*
 * Reads the advert settings from JSON into an AdsConfig whose fields start at their defaults.
 * readAdsConfig walks the top-level keys with one Reader and the nested AdsSettings object with a
 * second. A missing file, a missing key or a wrong type costs only the values concerned, so the
 * caller gets a usable config in each case.
 */
#include "game/ads/ads_config.h"

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/resources/resources.h"

namespace game::Ads {

namespace {

// Has no extension: the resource calls take it this way, and the log messages add ".json"
// themselves.
constexpr const char* kFile = "config/ads";

// Copies typed values out of one JSON object. An absent key is passed over silently and a wrong
// type is logged; both leave the target as it was. The object and the log are held by reference
// and must outlive the Reader.
class Reader {
  public:
    Reader(const nlohmann::json& obj, engine::Log& log, std::string where)
        : obj_(obj), log_(log), where_(std::move(where)) {}

    void text(const char* key, std::string& into) {
        if (auto* v = find(key)) {
            if (v->is_string())
                into = v->get<std::string>();
            else
                bad(key, "a string");
        }
    }
    void flag(const char* key, bool& into) {
        if (auto* v = find(key)) {
            if (v->is_boolean())
                into = v->get<bool>();
            else
                bad(key, "true or false");
        }
    }
    void number(const char* key, float& into) {
        if (auto* v = find(key)) {
            if (auto f = engine::jsonFloat(*v))
                into = *f;
            else
                bad(key, "a number");
        }
    }
    void integer(const char* key, int& into) {
        if (auto* v = find(key)) {
            // The bounds keep the cast to int from overflowing. 2.0 is refused too, because the
            // JSON library stores it as a float.
            if (v->is_number_integer() && v->get<long long>() >= -1000000 &&
                v->get<long long>() <= 1000000)
                into = int(v->get<long long>());
            else
                bad(key, "a whole number");
        }
    }
    void textMap(const char* key, std::map<std::string, std::string>& into) {
        auto* v = find(key);
        if (!v) return;
        if (!v->is_object()) return bad(key, "an object of strings");
        // Entries are taken one by one: {"a":"x","b":1} stores a and logs one warning for b, under
        // the map's key.
        for (auto it = v->begin(); it != v->end(); ++it) {
            if (it->is_string())
                into[it.key()] = it->get<std::string>();
            else
                bad(key, "an object of strings");
        }
    }
    const nlohmann::json* find(const char* key) const {
        auto it = obj_.find(key);
        return it == obj_.end() ? nullptr : &*it;
    }

  private:
    void bad(const char* key, const char* what) {
        // where_ is the path of the enclosing object, so a nested key is logged with
        // "AdsSettings." before it.
        log_.warn(kFile, ".json: '", where_, key, "' must be ", what);
    }
    const nlohmann::json& obj_;
    engine::Log& log_;
    std::string where_;
};

}  // namespace

AdsConfig readAdsConfig(engine::Resources& resources) {
    AdsConfig c;
    if (!resources.exists(kFile, {".json"})) {
        resources.log().info("no ", kFile, ".json: adverts are off");
        return c;
    }
    auto json = resources.json(kFile);
    if (!json || !json->is_object()) {
        if (json) resources.log().warn(kFile, ".json must hold an object: adverts are off");
        return c;
    }
    Reader r(*json, resources.log(), "");
    r.text("appId", c.appId);
    r.text("appKey", c.appKey);
    r.text("interstitialId", c.interstitialId);
    r.text("bannerId", c.bannerId);
    r.text("rewardId", c.rewardId);
    r.text("nativeId", c.nativeId);
    r.text("channel", c.channel);
    r.textMap("customData", c.customData);
    r.number("rewardLoadTimeoutSeconds", c.rewardLoadTimeoutSeconds);
    r.flag("homeCountsAsConsent", c.homeCountsAsConsent);
    // An absent section is silent and keeps the default pacing; only one that is not an object
    // reaches the warning.
    if (auto* st = r.find("AdsSettings"); st && st->is_object()) {
        Reader s(*st, resources.log(), "AdsSettings.");
        s.flag("控制插页显示", c.settings.controlInterstitials);
        s.number("游戏开始后_不接收插页的时间", c.settings.startFreeTime);
        s.integer("游戏开始后_插页开始接收后_跳过几次本该显示的插页", c.settings.skipCount);
        s.number("第一次显示插页后_插页显示最小间隔", c.settings.showInterval);
    } else if (st) {
        resources.log().warn(kFile, ".json: 'AdsSettings' must be an object");
    }
    return c;
}

}  // namespace game::Ads
