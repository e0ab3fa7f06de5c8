/*
 * Stores preferences in one SQLite table and looks for damage at each open. open() connects,
 * checks the pages, checks or creates the table, prepares the write statements and reads the rows
 * against their checksums; the first step that fails ends it, leaving the store closed and the
 * values empty. After that, write() applies a batch of changes as one transaction through the
 * prepared statements. Copies to a file and the snapshot in memory share one backup routine, and a
 * snapshot lasts until it is saved, retaken or the store is closed.
 */
#include "engine/platform/prefs_database.h"

#include "engine/platform/crc32.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace engine {
namespace {

// Format 1: table prefs(key, kind, value, crc). Kinds are stored numbers; never renumber them.
constexpr int kFormatVersion = 1;
constexpr int kCheckpointPages = 4096;  // 16 MB of log at the default page size
enum class Kind : int { Int = 0, Float = 1, String = 2 };

// The version is set in the same transaction as the table, so a kill midway leaves neither. A
// table with version 0 would be taken for damage at the next open.
std::string createSchemaSql() {
    return "BEGIN;"
           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
           " value NOT NULL, crc INTEGER NOT NULL) WITHOUT ROWID;"
           "PRAGMA user_version = " +
           std::to_string(kFormatVersion) + ";COMMIT;";
}

// Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, or 3 * 256
// + 11, and 11 is SQLITE_CORRUPT. Other errors, such as a busy or unreadable file, do not prove
// that the contents are bad.
bool meansDamage(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

Kind kindOf(const PrefValue& value) {
    if (std::holds_alternative<int>(value)) return Kind::Int;
    if (std::holds_alternative<float>(value)) return Kind::Float;
    return Kind::String;
}

// Floats are stored as their bits: a REAL column would turn NaN into NULL.
std::int64_t floatBits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

std::uint32_t crcOfWord(std::uint32_t crc, std::uint32_t word) {
    // The low byte goes first whatever the machine's byte order, so 0x01020304 is fed as 04 03 02
    // 01 and a stored checksum stays valid on another machine.
    const char bytes[4] = {static_cast<char>(word & 0xFFu), static_cast<char>((word >> 8) & 0xFFu),
                           static_cast<char>((word >> 16) & 0xFFu),
                           static_cast<char>((word >> 24) & 0xFFu)};
    return crc32Update(crc, std::string_view(bytes, 4));
}

// The kind keeps an int and a float with equal bits apart. The key's length marks where the key
// ends, so key "ab" with text "c" and key "a" with text "bc" feed different bytes. Changing this
// order makes existing rows fail their check.
std::uint32_t rowChecksum(const std::string& key, const PrefValue& value) {
    std::uint32_t crc = crcOfWord(0, static_cast<std::uint32_t>(kindOf(value)));
    crc = crcOfWord(crc, static_cast<std::uint32_t>(key.size()));
    crc = crc32Update(crc, key);
    if (const int* i = std::get_if<int>(&value))
        return crcOfWord(crc, static_cast<std::uint32_t>(*i));
    if (const float* f = std::get_if<float>(&value))
        return crcOfWord(crc, std::bit_cast<std::uint32_t>(*f));
    return crc32Update(crc, std::get<std::string>(value));
}

std::string columnBytes(sqlite3_stmt* statement, int column) {
    const int size = sqlite3_column_bytes(statement, column);
    // SQLite can return a null pointer for an empty value, and a std::string must not be built
    // from null.
    if (size <= 0) return {};
    return std::string(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                       static_cast<std::size_t>(size));
}

// quick_check names the schema on a line of its own before the first problem.
std::string oneLine(std::string text) {
    const std::string schemaLine = "*** in database main ***\n";
    if (text.rfind(schemaLine, 0) == 0) text.erase(0, schemaLine.size());
    for (char& ch : text)
        if (ch == '\n') ch = ' ';
    return text;
}

// Accepts just the pairs of kind and storage type that writeValue produces. The ranges are checked
// before the casts, so an Int row holding 4294967296 is refused instead of being cut down to 0.
std::optional<PrefValue> decodeValue(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
    const std::int64_t kind = sqlite3_column_int64(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (storage == SQLITE_TEXT && kind == static_cast<int>(Kind::String))
        return columnBytes(row, 2);
    if (storage != SQLITE_INTEGER) return std::nullopt;
    const std::int64_t number = sqlite3_column_int64(row, 2);
    if (kind == static_cast<int>(Kind::Int) && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max())
        return static_cast<int>(number);
    if (kind == static_cast<int>(Kind::Float) && number >= 0 &&
        number <= std::numeric_limits<std::uint32_t>::max())
        return std::bit_cast<float>(static_cast<std::uint32_t>(number));
    return std::nullopt;
}

// The checksum is compared as an unsigned value widened to 64 bits, the way writeValue binds it:
// 0xFFFFFFFF is stored as 4294967295, not as -1.
bool checksumMatches(sqlite3_stmt* row, const std::string& key, const PrefValue& value) {
    return sqlite3_column_type(row, 3) == SQLITE_INTEGER &&
           sqlite3_column_int64(row, 3) == static_cast<std::int64_t>(rowChecksum(key, value));
}

}  // namespace

void PrefsDatabase::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void PrefsDatabase::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsDatabase::~PrefsDatabase() {
    close();
}

void PrefsDatabase::close() {
    // Statements are finalized before the handle is released, because sqlite3_close_v2 puts off
    // the real close while any statement of the connection remains.
    for (Statement* statement : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &wipe_})
        statement->reset();
    db_.reset();
    snapshot_.reset();
}

std::string PrefsDatabase::lastError() const {
    return db_ ? sqlite3_errmsg(db_.get()) : "the store is not open";
}

// Must directly follow the failing call, since the handle holds only the message of its latest
// one. The code alone decides between Damaged and Unavailable.
PrefsDatabase::OpenResult PrefsDatabase::failure(int code, const std::string& doing) const {
    const std::string message = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
    return {meansDamage(code) ? Status::Damaged : Status::Unavailable, doing + ": " + message};
}

// On failure raw stays null and the returned statement is empty, so callers test the code and not
// the statement.
PrefsDatabase::Statement PrefsDatabase::prepare(const char* sql, int& code) const {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    return Statement(raw);
}

// The reset makes the statement ready for new bindings. After a failed step it reports that same
// error again, so lastError() still describes the step.
bool PrefsDatabase::run(const Statement& statement) {
    const int code = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    return code == SQLITE_DONE;
}

PrefsDatabase::OpenResult PrefsDatabase::open(const std::filesystem::path& file,
                                              PrefValues& values) {
    close();
    values.clear();
    OpenResult result = connect(file);
    // Each step runs only if the one before it returned Loaded. The page check precedes the schema
    // step, which may write, and the writers come after it because they cannot be prepared without
    // the table.
    for (auto step : {&PrefsDatabase::checkIntegrity, &PrefsDatabase::prepareSchema,
                      &PrefsDatabase::prepareWriters}) {
        if (result.status != Status::Loaded) break;
        result = (this->*step)();
    }
    if (result.status == Status::Loaded) result = readValues(values);
    if (result.status == Status::Loaded) {
        // All checks have passed, so the ban on checkpoints at close that connect() set is lifted.
        sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        // Whatever a killed run left in the log goes into the store now, while start-up is paying
        // for syncs anyway; failing that only leaves the log longer.
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    } else {
        // The ban from connect() still holds here, so this close leaves the log as it was. Rows
        // read before the failure are dropped, so the caller does not get half a store.
        close();
        values.clear();
    }
    return result;
}

PrefsDatabase::OpenResult PrefsDatabase::connect(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(file.string().c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);  // a handle comes back even on failure, holding the message
    if (code != SQLITE_OK) return failure(code, "opening the store");
    // Until the store has passed its checks, closing must not checkpoint: that would write the
    // log into a damaged file and delete the log, and both are to be kept as found.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_extended_result_codes(db_.get(), 1);
    // Waits up to 1000 ms for a lock held by another connection before giving up with a busy
    // error.
    sqlite3_busy_timeout(db_.get(), 1000);
    // NORMAL in WAL mode: a commit is not synced, so it costs no fsync, yet once written to the
    // log it survives a killed process. Locking stays shared: EXCLUSIVE would halve a commit's
    // cost but lock out a second store object on the same folder, such as a test's next world.
    for (const char* setting : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        // sqlite3_open_v2 does not read the file yet, so one that is not a database is first
        // noticed here and is reported as damaged.
        const int set = sqlite3_exec(db_.get(), setting, nullptr, nullptr, nullptr);
        if (set != SQLITE_OK) return failure(set, "reading the store");
    }
    // A checkpoint syncs twice, which can stall a frame for tens of milliseconds; the log is
    // emptied at open and at close instead, and only a session that writes megabytes of
    // preferences pays for one in between.
    sqlite3_wal_autocheckpoint(db_.get(), kCheckpointPages);
    return {Status::Loaded, {}};
}

PrefsDatabase::OpenResult PrefsDatabase::checkIntegrity() {
    int code = SQLITE_OK;
    // The argument 1 stops the check at the first problem, so reading a single row is enough: "ok"
    // or that problem.
    const Statement check = prepare("PRAGMA quick_check(1)", code);
    if (code != SQLITE_OK) return failure(code, "checking the store");
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return failure(code, "checking the store");
    const std::string verdict = columnBytes(check.get(), 0);
    if (verdict != "ok") return {Status::Damaged, "integrity check: " + oneLine(verdict)};
    return {Status::Loaded, {}};
}

PrefsDatabase::OpenResult PrefsDatabase::prepareSchema() {
    int code = SQLITE_OK;
    // One query separates the cases. No objects and version 0 means a new file, which gets the
    // table; the table with version 1 is accepted; the table with version 2, or other objects
    // without it, counts as damage.
    const Statement query = prepare(
        "SELECT (SELECT count(*) FROM sqlite_master),"
        " (SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'),"
        " (SELECT user_version FROM pragma_user_version)",
        code);
    if (code != SQLITE_OK) return failure(code, "reading the schema");
    code = sqlite3_step(query.get());
    if (code != SQLITE_ROW) return failure(code, "reading the schema");
    const std::int64_t objects = sqlite3_column_int64(query.get(), 0);
    const bool hasTable = sqlite3_column_int64(query.get(), 1) == 1;
    const std::int64_t version = sqlite3_column_int64(query.get(), 2);
    if (hasTable && version == kFormatVersion) return {Status::Loaded, {}};
    if (hasTable) return {Status::Damaged, "unknown format version " + std::to_string(version)};
    if (objects != 0 || version != 0) return {Status::Damaged, "the preference table is missing"};
    code = sqlite3_exec(db_.get(), createSchemaSql().c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        // The message is taken before the rollback, which would replace it on the handle. The
        // rollback is needed because a script that fails midway leaves its BEGIN open.
        const OpenResult result = failure(code, "creating the store");
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return result;
    }
    return {Status::Loaded, {}};
}

PrefsDatabase::OpenResult PrefsDatabase::readValues(PrefValues& values) {
    int code = SQLITE_OK;
    const Statement rows = prepare("SELECT key, kind, value, crc FROM prefs", code);
    if (code != SQLITE_OK) return failure(code, "reading the values");
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT)
            return {Status::Damaged, "a key is not text"};
        std::string key = columnBytes(rows.get(), 0);
        std::optional<PrefValue> value = decodeValue(rows.get());
        if (!value) return {Status::Damaged, "the value of \"" + key + "\" has no valid type"};
        if (!checksumMatches(rows.get(), key, *value))
            return {Status::Damaged, "the value of \"" + key + "\" fails its checksum"};
        values.insert_or_assign(std::move(key), std::move(*value));
    }
    // The loop ends on any code other than SQLITE_ROW. Only SQLITE_DONE means that the last row
    // was reached, so a read error halfway does not pass for a shorter store.
    if (code != SQLITE_DONE) return failure(code, "reading the values");
    return {Status::Loaded, {}};
}

PrefsDatabase::OpenResult PrefsDatabase::prepareWriters() {
    // IMMEDIATE takes the write lock at BEGIN, so a store that another connection is writing to
    // fails there, before any change is made.
    const std::pair<Statement*, const char*> writers[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, kind, value, crc) VALUES(?1, ?2, ?3, ?4)"},
        {&erase_, "DELETE FROM prefs WHERE key = ?1"},
        {&wipe_, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : writers) {
        int code = SQLITE_OK;
        *statement = prepare(sql, code);
        if (code != SQLITE_OK) return failure(code, "preparing the writes");
    }
    return {Status::Loaded, {}};
}

bool PrefsDatabase::writeValue(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* upsert = upsert_.get();
    // SQLITE_STATIC binds without copying, so the key and text must stay unchanged until run()
    // returns. The stale pointers left bound are replaced before the statement's next run.
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, static_cast<int>(kindOf(value)));
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int64(upsert, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        // 1.0f is bound as 1065353216, its bits 0x3F800000, which decodeValue casts back.
        sqlite3_bind_int64(upsert, 3, floatBits(*f));
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    sqlite3_bind_int64(upsert, 4, rowChecksum(key, value));
    return run(upsert_);
}

bool PrefsDatabase::eraseValue(const std::string& key) {
    sqlite3_bind_text(erase_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return run(erase_);
}

bool PrefsDatabase::write(const PrefChanges& changes, std::string& error) {
    if (!db_) {
        error = lastError();
        return false;
    }
    if (!run(begin_)) {
        error = lastError();
        return false;
    }
    // The wipe must come first, because the keys hold what was set after it and would otherwise be
    // deleted too. The first failure ends the loop and leads to the rollback.
    bool written = !changes.wipeFirst || run(wipe_);
    for (auto it = changes.keys.begin(); written && it != changes.keys.end(); ++it)
        written = it->second ? writeValue(it->first, *it->second) : eraseValue(it->first);
    if (written) written = run(commit_);
    if (written) return true;
    // Read before the rollback, whose own result would replace the message. A failed COMMIT also
    // gets here, as it can leave the transaction open and the next BEGIN would then fail.
    error = lastError();
    run(rollback_);
    return false;
}

bool PrefsDatabase::copyTo(const std::filesystem::path& file, std::string& error) {
    if (!db_) {
        error = lastError();
        return false;
    }
    return backup(db_.get(), file.string(), nullptr, error);
}

// Later writes to the store do not reach the snapshot, which is a separate database. A failed call
// leaves no snapshot at all, not the previous one.
bool PrefsDatabase::takeSnapshot(std::string& error) {
    snapshot_.reset();
    if (!db_) {
        error = lastError();
        return false;
    }
    return backup(db_.get(), ":memory:", &snapshot_, error);
}

bool PrefsDatabase::saveSnapshot(const std::filesystem::path& file, std::string& error) {
    if (!snapshot_) {
        error = "no snapshot was taken";
        return false;
    }
    const bool saved = backup(snapshot_.get(), file.string(), nullptr, error);
    // Dropped whether or not the save worked, so another save needs a new takeSnapshot().
    snapshot_.reset();
    return saved;
}

// Replaces the contents of the target with those of the source. With a null keep the copy is
// closed on return; otherwise its connection is handed over on success, because a ":memory:"
// database exists only while its connection is open.
bool PrefsDatabase::backup(sqlite3* from, const std::string& target,
                           std::unique_ptr<sqlite3, Closer>* keep, std::string& error) {
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, Closer> copy(raw);
    if (code != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        return false;
    }
    sqlite3_backup* job = sqlite3_backup_init(raw, "main", from, "main");
    if (!job) {
        error = sqlite3_errmsg(raw);
        return false;
    }
    // -1 copies all pages in one step. A busy or locked source or target is reported as a failure,
    // with no retry here.
    const int stepped = sqlite3_backup_step(job, -1);
    sqlite3_backup_finish(job);
    if (stepped != SQLITE_DONE) {
        // Finishing the job leaves its error on the target's handle, so the message is read from
        // raw and only after the finish.
        error = sqlite3_errmsg(raw);
        return false;
    }
    if (keep) *keep = std::move(copy);
    return true;
}

}  // namespace engine
