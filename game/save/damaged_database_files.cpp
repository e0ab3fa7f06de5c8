/*
 * Renames a damaged database and its SQLite companion files to an unused name in the same folder,
 * so that a fresh database can start under the old one. The new name is chosen first, then the
 * main file moves, then the companions; the path returned is that of the moved main file.
 */
#include "game/save/damaged_database_files.h"

#include <array>
#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace game {
namespace {

// A companion left beside a fresh database would be read as part of it: a hot -journal would be
// rolled back into it, a -wal replayed.
constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

// Gives date, dash and time of day as digits only, without colons or spaces, so the text fits in a
// file name.
std::string localTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    const auto size = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return std::string(text.data(), size);
}

// Companions count as well: a leftover "-wal" alone makes a name taken, since a moved file could
// otherwise replace it or be paired with it.
bool anyExists(const std::filesystem::path& main) {
    std::error_code ec;
    if (std::filesystem::exists(main, ec)) return true;
    for (auto suffix : kCompanionSuffixes) {
        if (std::filesystem::exists(main.string() + std::string(suffix), ec)) return true;
    }
    return false;
}

// For "save.db" the name is "save.damaged-", the timestamp and ".db"; if that is taken, "-2", then
// "-3" and so on goes before the extension.
std::filesystem::path unusedDamagedName(const std::filesystem::path& database) {
    const auto folder = database.parent_path();
    const std::string base = database.stem().string() + ".damaged-" + localTimestamp();
    const std::string ext = database.extension().string();
    std::filesystem::path candidate = folder / (base + ext);
    for (int n = 2; anyExists(candidate); ++n) {
        candidate = folder / (base + "-" + std::to_string(n) + ext);
    }
    return candidate;
}

bool moveIfPresent(const std::filesystem::path& from, const std::filesystem::path& to,
                   engine::Log& log) {
    std::error_code ec;
    // An absent file is a success, because a database does not always have all its companions.
    if (!std::filesystem::exists(from, ec)) return true;
    std::filesystem::rename(from, to, ec);
    if (!ec) return true;
    log.error("progress database: could not move ", from.string(), " to ", to.string(), ": ",
              ec.message());
    return false;
}

}  // namespace

std::optional<std::filesystem::path> moveDamagedDatabaseAside(const std::filesystem::path& database,
                                                              std::string_view reason,
                                                              engine::Log& log) {
    const auto target = unusedDamagedName(database);
    // The main file goes first, so if it cannot be moved the companions stay beside it.
    if (!moveIfPresent(database, target, log)) return std::nullopt;
    for (auto suffix : kCompanionSuffixes) {
        const std::string s(suffix);
        // The suffix follows the full name, extension included, as SQLite expects: "save.db-wal"
        // keeps matching its moved main file. A failure here returns no path although the main
        // file has already moved.
        if (!moveIfPresent(database.string() + s, target.string() + s, log)) return std::nullopt;
    }
    log.warn("progress database: ", database.string(), " is damaged (", reason, "); moved it to ",
             target.string());
    return target;
}

}  // namespace game
