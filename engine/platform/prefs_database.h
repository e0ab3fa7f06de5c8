#pragma once

#include "engine/platform/prefs_value.h"

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preference store on disk: one SQLite table of typed values in WAL mode, each row carrying a
// CRC of its key and value so that a damaged value inside an otherwise healthy page is caught too.
class PrefsDatabase {
  public:
    enum class Status { Loaded, Damaged, Unavailable };
    struct OpenResult {
        Status status;
        std::string detail;  // what is wrong, when not Loaded
    };

    PrefsDatabase() = default;
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens `file`, making an empty store when there is none, checks it and reads every value.
    OpenResult open(const std::filesystem::path& file, PrefValues& values);
    bool isOpen() const { return db_ != nullptr; }
    void close();

    // Applies `changes` in one transaction; all or nothing.
    bool write(const PrefChanges& changes, std::string& error);

    // Writes a consistent snapshot of the open store to a new database `file`.
    bool copyTo(const std::filesystem::path& file, std::string& error);

    // Keeps a copy of the open store in memory (no disk writes), to be saved later as a file.
    bool takeSnapshot(std::string& error);
    bool hasSnapshot() const { return snapshot_ != nullptr; }
    // Writes the snapshot to a new database `file` and lets it go.
    bool saveSnapshot(const std::filesystem::path& file, std::string& error);

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

    OpenResult connect(const std::filesystem::path& file);
    OpenResult failure(int code, const std::string& doing) const;
    OpenResult checkIntegrity();
    OpenResult prepareSchema();
    OpenResult readValues(PrefValues& values);
    OpenResult prepareWriters();
    Statement prepare(const char* sql, int& code) const;
    bool run(const Statement& statement);
    bool writeValue(const std::string& key, const PrefValue& value);
    bool eraseValue(const std::string& key);
    std::string lastError() const;

    static bool backup(sqlite3* from, const std::string& target,
                       std::unique_ptr<sqlite3, Closer>* keep, std::string& error);

    std::unique_ptr<sqlite3, Closer> db_;
    std::unique_ptr<sqlite3, Closer> snapshot_;
    Statement begin_, commit_, rollback_, upsert_, erase_, wipe_;
};

}  // namespace engine
