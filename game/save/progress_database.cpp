/*
 * Keeps progress in two SQLite tables, one for states and one for inventory items, and replaces a
 * damaged file by its last good copy or by a new database. Opening looks at the file, connects,
 * recovers if the attempt reports damage, and takes a new good copy once the connection works. Row
 * changes go through write(), which commits each alone or gathers them in a batch that is kept or
 * dropped as a whole. Until open() has succeeded, reads return nothing and writes return false,
 * with at most one warning.
 */
#include "game/save/progress_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "game/save/damaged_database_files.h"
#include "game/save/progress_good_copy.h"

namespace game {
namespace {

// Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, SQLITE_CORRUPT. Other failures, such as a locked file, do not count as damage
// and so do not send the player's file aside.
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Off leaves the flushing to the operating system, so a power cut can damage the file. NORMAL with
// a write-ahead log can lose the latest commits in a power cut but keeps the file consistent.
std::string_view synchronousPragma(SyncMode mode) {
    return mode == SyncMode::Off ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL";
}

}  // namespace

ProgressDatabase::ProgressDatabase(std::string GameID, SyncMode sync)
    : gameId_(std::move(GameID)), sync_(sync) {}

std::string ProgressDatabase::databasePath(const std::string& dataDir) const {
    // Without a folder the bare file name is used, relative to the working directory.
    if (dataDir.empty()) return fileName();
    return (std::filesystem::path(dataDir) / fileName()).string();
}

bool ProgressDatabase::open(const std::string& dataDir, engine::Log& log) {
    // Allows a second open() on the same object: the earlier connection is closed, and its open
    // batch settled, before path_ and log_ change. The log is kept by address, so it has to
    // outlive the connection.
    close();
    log_ = &log;
    notOpenReported_ = false;
    path_ = databasePath(dataDir);
    log.info("progress database: ", path_);
    if (!dataDir.empty()) {
        std::error_code ec;
        // An error is not handled here; if the folder is really unusable, the attempt to open the
        // file reports it.
        std::filesystem::create_directories(dataDir, ec);
    }
    Attempt attempt = firstLook();
    if (attempt.ok()) attempt = connectOrCreate();
    // Only Damaged leads to recovery. Failed, for instance from a missing permission, leaves the
    // file where it is and ends below.
    if (attempt.kind == Attempt::Kind::Damaged) attempt = recover(attempt.reason);
    if (attempt.ok()) {
        // Taken only after connect() has passed its integrity check, so a file that failed the
        // check does not replace the good copy.
        takeProgressGoodCopy(db_, path_, log);
        return true;
    }
    log.error("progress database: cannot use ", path_, " (", attempt.reason,
              "); progress is not saved in this run");
    disconnect();
    // The error above has told it already; this keeps usable() from warning again on the first
    // read or write.
    notOpenReported_ = true;
    return false;
}

ProgressDatabase::Attempt ProgressDatabase::firstLook() const {
    std::error_code ec;
    // SQLite would take an empty file for a new database and the player's progress would be
    // gone without a word: it is as damaged as a file of noise.
    if (isEmptyDatabaseFile(path_)) return {Attempt::Kind::Damaged, "the file is empty"};
    // A missing file counts as damage only when a good copy exists. With neither there, this is a
    // first start and connectOrCreate() makes a new database.
    if (!std::filesystem::exists(path_, ec) && std::filesystem::exists(goodCopyPath(), ec))
        return {Attempt::Kind::Damaged, "the file is missing"};
    return {};
}

std::string ProgressDatabase::goodCopyPath() const {
    return progressGoodCopyPath(path_).string();
}

// Tries in order the last good copy and then a new, empty database. The damaged file has to be out
// of the way first; if it cannot be moved, recovery stops with Failed and does not write over it.
ProgressDatabase::Attempt ProgressDatabase::recover(const std::string& reason) {
    if (db_ != nullptr) {
        // Closing would otherwise fold the -wal into the damaged file and delete it; both go
        // aside as they are.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        disconnect();
    }
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
        log_->warn("progress database: ", path_, " is missing (", reason,
                   ") while its last good copy is there");
    } else if (!moveDamagedDatabaseAside(path_, reason, *log_)) {
        return {Attempt::Kind::Failed, "the damaged file is still in place"};
    }
    std::string error;
    if (!restoreProgressGoodCopy(path_, error)) {
        log_->warn("progress database: ", error, "; the player starts again with no progress");
        return connectOrCreate();
    }
    // Goes straight to connect(), since the restored file is already in place, and so runs the
    // same integrity check on the copy.
    Attempt restored = connect();
    if (restored.ok()) {
        log_->warn("progress database: restored the last good copy ", goodCopyPath(),
                   "; what was saved after it was taken is lost");
        return restored;
    }
    if (db_ != nullptr) {
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        disconnect();
    }
    std::filesystem::remove(path_, ec);  // only a copy of the good copy
    // The good copy is moved aside only when its contents are damaged; after any other failure it
    // stays where it is.
    if (restored.kind == Attempt::Kind::Damaged)
        moveDamagedDatabaseAside(goodCopyPath(), "the last good copy: " + restored.reason, *log_);
    log_->error("progress database: the last good copy ", goodCopyPath(),
                " cannot be used either (", restored.reason,
                "); the player starts again with no progress");
    return connectOrCreate();
}

void ProgressDatabase::close() {
    // A clean close keeps what the open batch wrote.
    if (batchBegun_) finishBatch(!batchFailed_);
    // Dropped to zero so that a write after the next open() is not taken for part of a batch from
    // before.
    batchDepth_ = 0;
    disconnect();
}

// Statements are finalized before the close: sqlite3_close_v2 would otherwise put off the real
// close until the last of them is gone, and the callers move, rename or delete the file right
// afterwards. Calling it without a connection does no harm.
void ProgressDatabase::disconnect() {
    for (auto* s :
         {&st_.writeState, &st_.readState, &st_.putItem, &st_.itemNames, &st_.itemTimes,
          &st_.setItemTimes, &st_.deleteItem, &st_.deleteAllItems, &st_.deleteAllStates,
          &st_.deleteLevelStates, &st_.deleteLevelItems, &st_.begin, &st_.commit, &st_.rollback}) {
        s->finalize();
    }
    if (db_ == nullptr) return;
    const int rc = sqlite3_close_v2(db_);
    if (rc != SQLITE_OK && log_ != nullptr) {
        log_->error("progress database: closing ", path_, " failed: ", sqlite3_errstr(rc));
    }
    db_ = nullptr;
}

ProgressDatabase::Attempt ProgressDatabase::connectOrCreate() {
    std::error_code ec;
    if (std::filesystem::exists(path_, ec)) return connect();
    // Built under another name and renamed into place: a run killed while the file is being made
    // leaves no half-made database that the next start would take for a damaged one.
    const std::string real = path_;
    path_ = real + ".new";
    // Leftovers of an interrupted build go first, companions too, since an old -wal must not be
    // applied to the new file.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(path_ + suffix, ec);
    Attempt made = connect();
    // Closing the last connection folds the -wal into the main file, so the rename has only one
    // file to move.
    disconnect();
    if (made.ok()) std::filesystem::rename(path_, real, ec);
    if (made.ok() && ec)
        made = {Attempt::Kind::Failed, "cannot rename " + path_ + ": " + ec.message()};
    path_ = real;
    // The first connection was to the temporary name, so the finished file is opened again under
    // its real one.
    return made.ok() ? connect() : made;
}

// The order matters: the integrity check in setPragmas() comes before tables are created, and the
// tables have to exist before statements that name them can be compiled.
ProgressDatabase::Attempt ProgressDatabase::connect() {
    const int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite normally hands back a handle even when opening fails. It stays in db_ so that
    // failure() can read its message and disconnect() can release it.
    if (rc != SQLITE_OK) return failure(rc, "open");
    sqlite3_extended_result_codes(db_, 1);
    if (auto a = setPragmas(); !a.ok()) return a;
    if (auto a = ensureTable("OPINFO", kCreateOpInfo); !a.ok()) return a;
    if (auto a = ensureTable("infos_inventory", kCreateInventory); !a.ok()) return a;
    return prepareStatements();
}

ProgressDatabase::Attempt ProgressDatabase::setPragmas() {
    std::vector<std::string> mode;
    // Opening does not read the file's contents, so a file that is no database is usually found
    // out here, by the first statement that touches it.
    if (auto a = runOnce("PRAGMA journal_mode = WAL", nullptr); !a.ok()) return a;
    // SQLite answers with the mode in force instead of an error when it cannot switch, so the mode
    // is read back. Another mode only brings a warning, as the database works with it too.
    if (auto a = runOnce("PRAGMA journal_mode", &mode); !a.ok()) return a;
    const std::string journal = mode.empty() ? std::string() : mode.front();
    if (journal != "wal") log_->warn("progress database: journal mode is ", journal, ", not wal");

    std::vector<std::string> check;
    // quick_check answers with a single "ok" row, or with rows that describe problems. It leaves
    // out the comparison of indexes with their tables, which makes it quicker than integrity_check
    // at each start.
    if (auto a = runOnce("PRAGMA quick_check", &check); !a.ok()) return a;
    if (check.empty() || check.front() != "ok") {
        std::string found = check.empty() ? std::string("no answer") : check.front();
        // Keeps the reason on one line of the log.
        std::replace(found.begin(), found.end(), '\n', ' ');
        return {Attempt::Kind::Damaged, "integrity check: " + found};
    }

    std::vector<std::string> synchronous;
    // This setting belongs to the connection and is not stored in the file, so it is set on each
    // connect. Read back it is a number: OFF is 0 and NORMAL is 1.
    if (auto a = runOnce(synchronousPragma(sync_), nullptr); !a.ok()) return a;
    if (auto a = runOnce("PRAGMA synchronous", &synchronous); !a.ok()) return a;
    if (debugMode_) {
        log_->debug("progress database: journal_mode=", journal,
                    " synchronous=", synchronous.empty() ? "?" : synchronous.front());
    }
    return {};
}

ProgressDatabase::Attempt ProgressDatabase::ensureTable(std::string_view table,
                                                        std::string_view createStatement) {
    std::vector<std::string> found;
    if (auto a = runOnce("SELECT name FROM sqlite_master WHERE name=?1", &found, table); !a.ok())
        return a;
    if (!found.empty()) return {};
    // Created without a DROP first: the lookup is case-sensitive and table names are not, so a
    // drop could take rows of a table the lookup did not see.
    log_->info("progress database: table ", table, " is missing");
    log_->info("progress database: creating table ", table);
    return runOnce(createStatement, nullptr);
}

ProgressDatabase::Attempt ProgressDatabase::prepareStatements() {
    const std::pair<PreparedStatement*, std::string_view> statements[] = {
        {&st_.writeState,
         "INSERT OR REPLACE INTO OPINFO (name,level,scene,value) VALUES (?1,?2,?3,?4)"},
        {&st_.readState, "SELECT value FROM OPINFO WHERE name=?1"},
        {&st_.putItem,
         "INSERT OR REPLACE INTO infos_inventory (name,level,times) VALUES (?1,?2,?3)"},
        // A bound integer meets the INTEGER column as the quoted '1' of a text statement would:
        // the column's affinity turns either into the same number.
        {&st_.itemNames, "SELECT name FROM infos_inventory WHERE level=?1"},
        {&st_.itemTimes, "SELECT times FROM infos_inventory WHERE name=?1 AND level=?2"},
        {&st_.setItemTimes,
         "UPDATE OR REPLACE infos_inventory SET times=?3 WHERE name=?1 AND level=?2"},
        {&st_.deleteItem, "DELETE FROM infos_inventory WHERE name=?1"},
        {&st_.deleteAllItems, "DELETE FROM infos_inventory"},
        {&st_.deleteAllStates, "DELETE FROM OPINFO"},
        {&st_.deleteLevelStates, "DELETE FROM OPINFO WHERE level=?1"},
        {&st_.deleteLevelItems, "DELETE FROM infos_inventory WHERE level=?1"},
        {&st_.begin, "BEGIN"},
        {&st_.commit, "COMMIT"},
        {&st_.rollback, "ROLLBACK"},
    };
    // The numbers in the texts fix the order of arguments, not their place in the SQL:
    // setItemTimes names ?3 first but is still called with name, level, times. The first text that
    // fails to compile ends the connect.
    for (const auto& [statement, sql] : statements) {
        const int rc = statement->prepare(db_, sql, true);
        if (rc != SQLITE_OK) return failure(rc, sql);
    }
    return {};
}

ProgressDatabase::Attempt ProgressDatabase::failure(int rc, std::string_view what) const {
    std::string reason(what);
    reason += ": ";
    // The connection's message is more exact than the general text for the code, but it describes
    // only the latest call, so this has to run before another call on db_.
    reason += db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return {isDamage(rc) ? Attempt::Kind::Damaged : Attempt::Kind::Failed, std::move(reason)};
}

template <class... A>
ProgressDatabase::Attempt ProgressDatabase::runOnce(std::string_view sql,
                                                    std::vector<std::string>* firstColumn,
                                                    const A&... args) {
    PreparedStatement statement;
    int rc = statement.prepare(db_, sql, false);
    if (rc == SQLITE_OK) rc = statement.start(args...);
    if (rc != SQLITE_OK) return failure(rc, sql);
    // Steps to the end even when no rows are wanted, because setting the journal mode returns a
    // row too. On an error, firstColumn may already hold the rows read before it.
    while ((rc = statement.step()) == SQLITE_ROW) {
        if (firstColumn != nullptr) firstColumn->push_back(statement.columnText(0));
    }
    if (rc != SQLITE_DONE) return failure(rc, sql);
    return {};
}

// Guards the public reads and writes. The warning comes once for each open(), which clears the
// flag; before the first open() there is no log, so the refusal is silent.
bool ProgressDatabase::usable() {
    if (db_ != nullptr) return true;
    if (log_ != nullptr && !notOpenReported_) {
        log_->warn("progress database: not open; progress is not saved");
        notOpenReported_ = true;
    }
    return false;
}

void ProgressDatabase::report(const PreparedStatement& statement, int rc) {
    log_->error("progress database: \"", statement.sql(), "\" failed: ", sqlite3_errmsg(db_), " (",
                rc, ")");
}

template <class... A>
bool ProgressDatabase::execute(PreparedStatement& statement, const A&... args) {
    if (!usable()) return false;
    StatementUse use(statement);
    int rc = statement.start(args...);
    if (rc == SQLITE_OK) rc = statement.step();
    // One step is enough, as a statement that returns no rows runs to completion in it. The report
    // below still comes before the reset, which happens when `use` goes out of scope.
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    report(statement, rc);
    return false;
}

// Outside a batch, each statement commits by itself. Inside one, BEGIN waits for the first write,
// so a batch without writes costs no transaction. After a failure the remaining writes are
// refused: if the second of three fails, the third is not tried, and endBatch() rolls back the
// first.
template <class... A>
bool ProgressDatabase::write(PreparedStatement& statement, const A&... args) {
    if (batchDepth_ == 0) return execute(statement, args...);
    if (batchFailed_) return false;
    if (!batchBegun_) {
        if (!execute(st_.begin)) {
            batchFailed_ = true;
            return false;
        }
        batchBegun_ = true;
    }
    if (execute(statement, args...)) return true;
    batchFailed_ = true;
    return false;
}

// Only counts, so batches can nest; inner ones join the transaction of the outermost.
void ProgressDatabase::beginBatch() {
    ++batchDepth_;
}

bool ProgressDatabase::endBatch() {
    if (batchDepth_ == 0) return true;
    // An inner end commits nothing. True means only that no write has failed so far; the outermost
    // end settles the matter.
    if (--batchDepth_ > 0) return !batchFailed_;
    // No transaction is open, either because nothing was written or because BEGIN failed; only the
    // second case returns false.
    if (!batchBegun_) {
        bool kept = !batchFailed_;
        batchFailed_ = false;
        return kept;
    }
    return finishBatch(!batchFailed_);
}

bool ProgressDatabase::finishBatch(bool keep) {
    // Both flags are cleared before COMMIT runs, so the next batch starts fresh whatever the
    // outcome. execute() is used rather than write(), which would treat the COMMIT as one more row
    // of a batch.
    batchBegun_ = false;
    batchFailed_ = false;
    if (keep && execute(st_.commit)) return true;
    execute(st_.rollback);
    if (log_ != nullptr)
        log_->error(
            "progress database: a step's rows could not all be written; none of them is "
            "kept");
    return false;
}

template <class Body>
bool ProgressDatabase::transaction(Body body) {
    beginBatch();
    const bool done = body();
    // Runs even when the body returned false, to keep the depth balanced; a failed write in the
    // body has already marked the batch for rollback.
    const bool kept = endBatch();
    return done && kept;
}

bool ProgressDatabase::writeStateRow(std::string_view name, std::int32_t level, std::int32_t scene,
                                     std::string_view value) {
    if (debugMode_ && log_ != nullptr) log_->debug("progress database: write ", value);
    return write(st_.writeState, name, level, scene, value);
}

// An absent row, a failed query and a closed database all give nullopt; only the log tells them
// apart. Rows written earlier in a batch that is still open are seen, as reads use the same
// connection.
std::optional<std::string> ProgressDatabase::readStateValue(std::string_view name) {
    if (!usable()) return std::nullopt;
    auto& s = st_.readState;
    StatementUse use(s);
    int rc = s.start(name);
    if (rc == SQLITE_OK) rc = s.step();
    if (rc == SQLITE_ROW) return s.columnText(0);
    if (rc != SQLITE_DONE) {
        report(s, rc);
    } else if (debugMode_) {
        log_->debug("progress database: no row ", name);
    }
    return std::nullopt;
}

bool ProgressDatabase::putInventoryRow(std::string_view name, std::int32_t level,
                                       std::int32_t times) {
    if (debugMode_ && log_ != nullptr) {
        log_->debug("progress database: item ", name, " case ", level, " times ", times);
    }
    return write(st_.putItem, name, level, times);
}

std::vector<std::string> ProgressDatabase::inventoryNames(std::int32_t level) {
    std::vector<std::string> names;
    if (!usable()) return names;
    auto& s = st_.itemNames;
    StatementUse use(s);
    int rc = s.start(level);
    if (rc == SQLITE_OK) {
        while ((rc = s.step()) == SQLITE_ROW)
            names.push_back(s.columnText(0));
    }
    // After an error in mid-read, the names collected up to then are still returned.
    if (rc != SQLITE_DONE) report(s, rc);
    return names;
}

std::optional<std::int32_t> ProgressDatabase::inventoryTimes(std::string_view name,
                                                             std::int32_t level) {
    if (!usable()) return std::nullopt;
    auto& s = st_.itemTimes;
    StatementUse use(s);
    int rc = s.start(name, level);
    if (rc == SQLITE_OK) rc = s.step();
    if (rc == SQLITE_ROW) return s.columnInt(0);
    if (rc != SQLITE_DONE) report(s, rc);
    return std::nullopt;
}

bool ProgressDatabase::setInventoryTimes(std::string_view name, std::int32_t level,
                                         std::int32_t times) {
    // Updating an absent row changes nothing and still returns true, because SQLite does not treat
    // it as an error.
    return write(st_.setItemTimes, name, level, times);
}

bool ProgressDatabase::deleteInventoryRow(std::string_view name) {
    // Goes by name alone, so the item leaves every case that has it.
    return write(st_.deleteItem, name);
}

bool ProgressDatabase::deleteAllRows() {
    // Both deletes share one transaction, so a failure in the second brings back the rows of the
    // first.
    return transaction([this] { return write(st_.deleteAllItems) && write(st_.deleteAllStates); });
}

bool ProgressDatabase::deleteRowsOfLevel(std::int32_t level) {
    return transaction([this, level] {
        return write(st_.deleteLevelStates, level) && write(st_.deleteLevelItems, level);
    });
}

}  // namespace game
