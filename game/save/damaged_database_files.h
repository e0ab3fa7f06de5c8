#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {
class Log;
}

namespace game {

// Moves a damaged database file, with its -wal, -shm and -journal companions, to
// "<stem>.damaged-<yyyymmdd-hhmmss>[-n]<ext>" in the same folder, so a fresh database can take its
// place while the old bytes stay for inspection. Returns the new path of the main file, or none
// (with a diagnostic) when something could not be moved.
std::optional<std::filesystem::path> moveDamagedDatabaseAside(const std::filesystem::path& database,
                                                              std::string_view reason,
                                                              engine::Log& log);

}  // namespace game
