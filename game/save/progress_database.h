#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/prepared_statement.h"

struct sqlite3;

namespace engine {
class Log;
}

namespace game {

enum class SyncMode { Off, Normal };

// Normal, not Off: in WAL mode Normal syncs only at checkpoints and a power loss can at worst drop
// the last few commits, while Off can leave a corrupt file, and the progress lives nowhere else.
inline constexpr SyncMode kProgressSyncMode = SyncMode::Normal;

// The connection to the progress database "infoBD" + game id + ".db": interaction rows in OPINFO,
// the inventory in infos_inventory. Each statement is prepared once per connection and bound on
// every use. A failing statement is a diagnostic and a default result. After every clean open a
// last good copy is taken; a damaged (or empty, or lost) file found at open is moved aside and the
// good copy put in its place, or a fresh database when there is none.
class ProgressDatabase {
  public:
    static constexpr std::string_view kDefaultGameId = "625";
    static constexpr std::string_view kCreateOpInfo =
        "CREATE TABLE IF NOT EXISTS OPINFO (name TEXT UNIQUE, level INTEGER, scene INTEGER, value "
        "TEXT UNIQUE)";
    static constexpr std::string_view kCreateInventory =
        "CREATE TABLE IF NOT EXISTS infos_inventory (name TEXT UNIQUE, level INTEGER, times "
        "INTEGER)";

    explicit ProgressDatabase(std::string GameID = std::string(kDefaultGameId),
                              SyncMode sync = kProgressSyncMode);
    ~ProgressDatabase() { close(); }
    ProgressDatabase(const ProgressDatabase&) = delete;
    ProgressDatabase& operator=(const ProgressDatabase&) = delete;

    // Opens (creating when needed) the database file in `dataDir`; an empty folder means the file
    // name alone. Returns false, after a diagnostic, when no usable database could be had; every
    // operation then returns its default. `log` must outlive the connection.
    bool open(const std::string& dataDir, engine::Log& log);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    std::string databaseName() const { return "infoBD" + gameId_; }
    std::string fileName() const { return databaseName() + ".db"; }
    const std::string& path() const { return path_; }
    // Logs every written row, each empty read and the pragma values read back at open.
    void setDebugMode(bool on) { debugMode_ = on; }

    bool writeStateRow(std::string_view name, std::int32_t level, std::int32_t scene,
                       std::string_view value);
    std::optional<std::string> readStateValue(std::string_view name);

    // Replaces a row of the same name whatever its case.
    bool putInventoryRow(std::string_view name, std::int32_t level, std::int32_t times);
    // In the order the table yields them (insertion order; a replaced row moves to the end).
    std::vector<std::string> inventoryNames(std::int32_t level);
    std::optional<std::int32_t> inventoryTimes(std::string_view name, std::int32_t level);
    bool setInventoryTimes(std::string_view name, std::int32_t level, std::int32_t times);
    bool deleteInventoryRow(std::string_view name);

    // Both tables at once, or neither.
    bool deleteAllRows();
    bool deleteRowsOfLevel(std::int32_t level);

    // Writes between beginBatch and the matching endBatch are one transaction: all of them are
    // kept or none. Batches nest; only the outermost one commits, so a tap that completes a
    // container that gives an item stays one unit. The transaction starts at the first write, so
    // a batch that only reads costs nothing. After a failed write the rest of the batch is
    // skipped and the whole batch rolled back. endBatch returns false when it rolled back.
    void beginBatch();
    bool endBatch();
    bool inBatch() const { return batchDepth_ > 0; }

  private:
    struct Attempt {
        enum class Kind { Ok, Damaged, Failed } kind = Kind::Ok;
        std::string reason;
        bool ok() const { return kind == Kind::Ok; }
    };
    struct Statements {
        PreparedStatement writeState, readState;
        PreparedStatement putItem, itemNames, itemTimes, setItemTimes, deleteItem;
        PreparedStatement deleteAllItems, deleteAllStates, deleteLevelStates, deleteLevelItems;
        PreparedStatement begin, commit, rollback;
    };

    std::string databasePath(const std::string& dataDir) const;
    std::string goodCopyPath() const;
    // What the files say before SQLite looks: an empty file, or a lost one with a good copy.
    Attempt firstLook() const;
    // A damaged (or lost) database: kept aside, and the last good copy put in its place.
    Attempt recover(const std::string& reason);
    // A missing file is made complete (tables and all) before it takes its name.
    Attempt connectOrCreate();
    Attempt connect();
    void disconnect();
    Attempt setPragmas();
    Attempt ensureTable(std::string_view table, std::string_view createStatement);
    Attempt prepareStatements();
    Attempt failure(int rc, std::string_view what) const;
    template <class... A>
    Attempt runOnce(std::string_view sql, std::vector<std::string>* firstColumn, const A&... args);

    bool usable();
    template <class... A>
    bool execute(PreparedStatement& statement, const A&... args);
    template <class... A>
    bool write(PreparedStatement& statement, const A&... args);
    bool finishBatch(bool keep);
    template <class Body>
    bool transaction(Body body);
    void report(const PreparedStatement& statement, int rc);

    std::string gameId_;
    SyncMode sync_;
    bool debugMode_ = false;
    bool notOpenReported_ = false;
    std::string path_;
    engine::Log* log_ = nullptr;
    sqlite3* db_ = nullptr;
    Statements st_;
    int batchDepth_ = 0;
    bool batchBegun_ = false;   // BEGIN ran for the open batch
    bool batchFailed_ = false;  // a write of the open batch failed
};

// One batch of the progress database for the life of a scope.
class ProgressBatch {
  public:
    explicit ProgressBatch(ProgressDatabase& database) : database_(database) {
        database_.beginBatch();
    }
    ~ProgressBatch() { database_.endBatch(); }
    ProgressBatch(const ProgressBatch&) = delete;
    ProgressBatch& operator=(const ProgressBatch&) = delete;

  private:
    ProgressDatabase& database_;
};

}  // namespace game
