#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace engine {
class Log;
}

namespace game {

// The last good copy of the progress database: "<stem>.good<ext>" beside it ("infoBD625.good.db"),
// taken after every clean open and put back when the database is found damaged or lost.
std::filesystem::path progressGoodCopyPath(const std::filesystem::path& database);

// Copies the open database `db` (its -wal included) into the good copy through SQLite's backup
// API, unless nothing changed since the copy was taken. The copy is written without syncing: it
// guards against a damaged file, not a power cut, and must cost the start of the game no fsync.
// A half-written copy never replaces a whole one.
bool takeProgressGoodCopy(sqlite3* db, const std::filesystem::path& database, engine::Log& log);

// Whether the good copy was taken after the last change of the database.
bool progressGoodCopyIsCurrent(const std::filesystem::path& database);

// Puts a copy of the good copy where `database` was (its damaged files are gone already). False,
// with the reason, when there is no good copy or it cannot be copied.
bool restoreProgressGoodCopy(const std::filesystem::path& database, std::string& error);

// Whether the file exists and is empty, with no write-ahead log holding its pages.
bool isEmptyDatabaseFile(const std::filesystem::path& database);

}  // namespace game
