#pragma once

#include <cstdint>

#include "engine/platform/platform.h"

namespace game {

// Seconds from 1970-01-01 00:00:00 to a local date and time, both read on the same local clock
// (the time zone offset cancels out).
std::int64_t localSecondsSince1970(const engine::LocalDateTime& t);

}  // namespace game
