/*
 * Keeps a second copy of an SQLite database beside the original and can put it back. Taking a copy
 * first compares times and sizes to see whether one is needed, then lets SQLite fill a draft file
 * and renames it over the old copy. Restoring goes the other way with a plain file copy and the
 * same draft-then-rename step, so a final name is given only to a finished file. File errors
 * arrive as error codes and become a false result, with a log line or a reason string.
 */
#include "game/save/progress_good_copy.h"

#include <sqlite3.h>

#include <cstdint>
#include <system_error>

#include "engine/core/log.h"

namespace game {

namespace fs = std::filesystem;

namespace {

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.string() + suffix);
}

// A missing file counts as zero bytes, so an absent -wal and an empty one are treated alike.
std::uintmax_t sizeOr0(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return ec ? 0 : size;
}

bool fileExists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}

// The destination of a backup: no journal and no sync, since the draft is renamed into place only
// once it is complete.
bool backupInto(sqlite3* source, const fs::path& draft, std::string& error) {
    sqlite3* copy = nullptr;
    int rc =
        sqlite3_open_v2(draft.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(copy, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr,
                          nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        if (backup == nullptr) {
            rc = sqlite3_errcode(copy);
        } else {
            // -1 copies all pages in one step, so success is SQLITE_DONE, not SQLITE_OK. The
            // finish call must follow even a failed step because it releases the backup; its code
            // counts only when the step was done.
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? finished : rc;
        }
    }
    // The message belongs to the handle and must be read before the close. A failed open still
    // yields a handle to close, except when there was no memory for one.
    if (rc != SQLITE_OK) error = copy != nullptr ? sqlite3_errmsg(copy) : sqlite3_errstr(rc);
    sqlite3_close_v2(copy);
    return rc == SQLITE_OK;
}

void removeQuietly(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    fs::remove(withSuffix(file, "-journal"), ec);
}

}  // namespace

fs::path progressGoodCopyPath(const fs::path& database) {
    return database.parent_path() /
           (database.stem().string() + ".good" + database.extension().string());
}

// Equal times count as stale: a needless copy costs less than a missed change. A missing file on
// either side sets its error code and gives false.
bool progressGoodCopyIsCurrent(const fs::path& database) {
    const fs::path good = progressGoodCopyPath(database);
    std::error_code ec1, ec2;
    const auto goodTime = fs::last_write_time(good, ec1);
    const auto databaseTime = fs::last_write_time(database, ec2);
    // Every change reaches the file or its -wal after the copy was taken, and makes it newer.
    return !ec1 && !ec2 && databaseTime < goodTime && sizeOr0(withSuffix(database, "-wal")) == 0 &&
           sizeOr0(good) == sizeOr0(database);
}

bool takeProgressGoodCopy(sqlite3* db, const fs::path& database, engine::Log& log) {
    const fs::path good = progressGoodCopyPath(database);
    if (progressGoodCopyIsCurrent(database)) return true;
    const fs::path draft = withSuffix(good, ".draft");
    // A draft left by an interrupted run would otherwise be opened as an existing database, along
    // with its journal.
    removeQuietly(draft);
    std::string error;
    if (!backupInto(db, draft, error)) {
        removeQuietly(draft);
        log.warn("progress database: cannot refresh the last good copy ", good.string(), ": ",
                 error);
        return false;
    }
    std::error_code ec;
    fs::rename(draft, good, ec);
    if (ec) {
        removeQuietly(draft);
        log.warn("progress database: cannot refresh the last good copy ", good.string(), ": ",
                 ec.message());
        return false;
    }
    return true;
}

bool restoreProgressGoodCopy(const fs::path& database, std::string& error) {
    const fs::path good = progressGoodCopyPath(database);
    if (!fileExists(good)) {
        error = "there is no last good copy";
        return false;
    }
    const fs::path draft = withSuffix(database, ".restoring");
    std::error_code ec;
    // Overwriting lets a leftover draft from an earlier attempt be reused. The good copy itself
    // stays where it is and can be restored again.
    fs::copy_file(good, draft, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(draft, database, ec);
    if (ec) {
        removeQuietly(draft);
        error = "cannot copy " + good.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// The existence test comes first because sizeOr0 gives 0 for a missing file too.
bool isEmptyDatabaseFile(const fs::path& database) {
    return fileExists(database) && sizeOr0(database) == 0 &&
           sizeOr0(withSuffix(database, "-wal")) == 0;
}

}  // namespace game
