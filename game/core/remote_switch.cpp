/*
 * Fetches a small text file over HTTP and sets a flag in GameManager's statics when it holds the
 * number 2. The request address is built from the configured base, the game id and a time stamp,
 * and the answer arrives later in a callback. A missing client or address, a failed request or an
 * unreadable body is logged and leaves the flag unchanged.
 */
#include "game/core/remote_switch.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"

namespace game {

std::string switchTimeStamp(const engine::LocalDateTime& t) {
    // Hours 0 and 12 both become 12, and 13 becomes 1.
    int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", t.year, t.minute, t.day, hour12,
                  t.minute, t.second);
    return buf;
}

std::string switchAddress(const std::string& base, const std::string& gameId,
                          const engine::LocalDateTime& t) {
    return base + "/KAIGUAN_" + gameId + ".txt?v=" + switchTimeStamp(t);
}

std::optional<int> parseSwitchBody(const std::string& body) {
    // The cast matters: passing a negative char to std::isspace is undefined.
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t b = 0, e = body.size();
    while (b < e && isSpace(body[b]))
        ++b;
    while (e > b && isSpace(body[e - 1]))
        --e;
    // from_chars takes a leading '-' but not '+'.
    if (b + 1 < e && body[b] == '+' && std::isdigit(static_cast<unsigned char>(body[b + 1]))) ++b;
    int value = 0;
    auto [end, ec] = std::from_chars(body.data() + b, body.data() + e, value);
    // Parsing must end exactly at the trimmed end, so " 2\n" gives 2, while "2x", an empty body
    // and a number too large for int give none.
    if (ec != std::errc() || end != body.data() + e) return std::nullopt;
    return value;
}

void fetchRemoteSwitch(engine::World& world) {
    auto& statics = GameManager::statics(world);
    if (!world.http()) {
        world.log().warn("remote switch: no HTTP client");
        return;
    }
    if (statics.MoreGameURL.empty()) {
        world.log().info(
            "remote switch: no configuration server is set (MoreGameURL); the switch stays off");
        return;
    }
    engine::LocalDateTime now =
        world.platform() ? world.platform()->localTime() : engine::currentLocalTime();
    engine::HttpRequest request;
    request.url = switchAddress(statics.MoreGameURL, statics.GameID, now);
    request.timeoutSeconds = statics.settings.switchTimeoutSeconds;
    engine::Log& log = world.log();
    world.http()->get(request, [&world, &log](const engine::HttpResponse& r) {
        if (!r.ok) {
            log.warn("remote switch: ", r.error);
            return;
        }
        auto value = parseSwitchBody(r.body);
        if (!value) {
            // Only the first 40 characters are logged, since the answer may be a whole error page.
            log.warn("remote switch: the answer is not a number: \"", r.body.substr(0, 40), "\"");
            return;
        }
        log.info("remote switch: ", *value);
        // Other numbers do not clear the flag.
        if (*value == 2) GameManager::statics(world).AHOW_IN_AD = true;
    });
}

}  // namespace game
