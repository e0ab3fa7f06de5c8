#pragma once

#include <cstdint>

#include "engine/platform/platform.h"

namespace game {

// Seconds from 1970-01-01 00:00:00 to a date and time, both on the same clock: subtract the
// time's UTC offset to count from 1970 in UTC.
std::int64_t localSecondsSince1970(const engine::LocalDateTime& t);

}  // namespace game
