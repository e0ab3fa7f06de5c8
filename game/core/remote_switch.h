#pragma once

#include <optional>
#include <string>

#include "engine/platform/platform.h"

namespace engine {
class World;
}

namespace game {

// "yyyymmddhhmmss" as the switch address spells it: year, minute, day, hour of the 12-hour
// clock, minute, second. There is no month in it.
std::string switchTimeStamp(const engine::LocalDateTime& t);

// base + "/KAIGUAN_" + game id + ".txt?v=" + time stamp.
std::string switchAddress(const std::string& base, const std::string& gameId,
                          const engine::LocalDateTime& t);

// The whole body as a decimal integer, white space around it allowed.
std::optional<int> parseSwitchBody(const std::string& body);

// Asks the configuration server once; a body of 2 turns the cross-promotion adverts on.
void fetchRemoteSwitch(engine::World& world);

}  // namespace game
