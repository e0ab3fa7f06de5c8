// One typical tap's database writes: three state rows (placed item, sub-goal, operated object)
// and one inventory use (read the count, write it back one lower). Bound prepared statements
// against the same statements built as text, each with synchronous OFF and NORMAL.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "game/save/progress_database.h"
#include "game/save/sql_facade.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kLevel = 1;
constexpr std::int32_t kScene = 3;
// Each tap takes one use, so the count has to stay above 1 for the whole run, or the taps would
// switch from updating the row to deleting it. The value still fits in an int32.
constexpr std::int32_t kManyUses = 1'000'000'000;

// Second argument 1: a RAM-backed folder, which leaves the statement work without the disk.
fs::path baseFolder(const benchmark::State& state) {
    return state.range(1) == 1 ? fs::path("/dev/shm") : fs::temp_directory_path();
}

// A folder for one run, removed together with the object. The tag and the process id keep the two
// benchmarks and parallel processes apart. Copying is barred because the first copy destroyed
// would delete the folder under the other.
class BenchFolder {
  public:
    BenchFolder(const fs::path& base, const std::string& tag)
        : path_(base / ("sleuth_bench_" + tag + "_" + std::to_string(::getpid()))) {
        // Clears what an earlier process with the same id may have left, so that the database
        // starts empty.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~BenchFolder() {
        // The error-code overload reports a failure instead of throwing; an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

game::SyncMode syncOf(const benchmark::State& state) {
    return state.range(0) == 0 ? game::SyncMode::Off : game::SyncMode::Normal;
}

// The slowest single tap: a tap that lands on a checkpoint is the one a frame would feel.
class SlowestTap {
  public:
    void start() { begin_ = std::chrono::steady_clock::now(); }
    void stop() {
        const auto took = std::chrono::steady_clock::now() - begin_;
        if (took > slowest_) slowest_ = took;
    }
    double microseconds() const {
        return std::chrono::duration<double, std::micro>(slowest_).count();
    }

  private:
    // Set by start(); a stop() without it would measure from the clock's epoch.
    std::chrono::steady_clock::time_point begin_;
    // The braces give a zero start. Without them the count would be indeterminate, and stop()
    // compares against it.
    std::chrono::steady_clock::duration slowest_{};
};

void setLabel(benchmark::State& state, const SlowestTap& slowest) {
    state.counters["slowest_us"] = slowest.microseconds();
    state.SetLabel(std::string(state.range(0) == 0 ? "synchronous=OFF" : "synchronous=NORMAL") +
                   (state.range(1) == 1 ? " ram" : " disk"));
    // kIsRate divides the iteration count by the measured time, which is wall time here because
    // both benchmarks ask for UseRealTime.
    state.counters["taps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TapPrepared(benchmark::State& state) {
    // Declared before the database, so it is destroyed after it and the folder outlives the object
    // that works in it.
    BenchFolder folder(baseFolder(state), "prepared");
    engine::Log log;
    log.setEcho(false);
    game::ProgressDatabase database("625", syncOf(state));
    if (!database.open(folder.path().string(), log)) {
        state.SkipWithError("cannot open the database");
        return;
    }
    game::SqlFacade sql(database, log, [] { return kLevel; });
    sql.AddItem("g1_key", kLevel, kManyUses);
    std::int32_t tap = 0;
    SlowestTap slowest;
    for (auto _ : state) {
        ++tap;
        slowest.start();
        // The lowest bit of tap gives true, false, true and so on, and SaveOverGuiZi gets the tap
        // number itself, so a tap never passes the same value as the one before it.
        sql.ChangePutItemState("g1_key", kLevel, kScene, (tap & 1) != 0);
        sql.SaveOverGuiZi(kLevel, kScene, 2, tap);
        sql.ChangeOPState("lid", kLevel, kScene, (tap & 1) != 0);
        benchmark::DoNotOptimize(sql.UseItem("g1_key"));
        slowest.stop();
    }
    setLabel(state, slowest);
}

// The same writes as statement text, the way a text-built command runs them.
class TextStatements {
  public:
    TextStatements(const fs::path& file, game::SyncMode sync) {
        sqlite3_open(file.c_str(), &db_);
        exec("PRAGMA journal_mode = WAL;");
        exec(sync == game::SyncMode::Off ? "PRAGMA synchronous = OFF"
                                         : "PRAGMA synchronous = NORMAL");
        exec(std::string(game::ProgressDatabase::kCreateOpInfo));
        exec(std::string(game::ProgressDatabase::kCreateInventory));
    }
    ~TextStatements() { sqlite3_close(db_); }
    TextStatements(const TextStatements&) = delete;
    TextStatements& operator=(const TextStatements&) = delete;

    // sqlite3_exec compiles, runs and finalizes the text on each call, which is the cost set
    // against the prepared statements. With no BEGIN around them, writes commit one by one: four
    // commits in a tap of BM_TapText, three rows and the inventory update.
    bool exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    void saveRow(const std::string& key, std::int32_t index, const std::string& payload) {
        // Level, scene, key and index are joined without separators: saveRow("_OverGuiZi", 2, "7")
        // writes the name L13_OverGuiZi2 and the value L13_OverGuiZi2|7.
        const std::string name =
            "L" + std::to_string(kLevel) + std::to_string(kScene) + key + std::to_string(index);
        exec("INSERT OR REPLACE INTO OPINFO (name,level,scene,value) VALUES ('" + name + "'," +
             std::to_string(kLevel) + "," + std::to_string(kScene) + ",'" + name + "|" + payload +
             "');");
    }
    // Returns true when no use is left afterwards, which includes an item that has no row, and
    // false while uses remain.
    bool useItem(const std::string& item) {
        const std::string where =
            " WHERE name='" + item + "' AND level='" + std::to_string(kLevel) + "'";
        // The callback runs once per row found, so -1 survives only when nothing matched.
        int times = -1;
        // Captures nothing, so that it converts to the C function pointer SQLite takes; the result
        // travels through the void pointer. Index 2 relies on times being the third column of
        // SELECT *.
        auto readTimes = [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = values[2] != nullptr ? std::stoi(values[2]) : 0;
            return 0;
        };
        sqlite3_exec(db_, ("SELECT * FROM infos_inventory" + where).c_str(), readTimes, &times,
                     nullptr);
        if (times < 0) return true;
        // A count of 5 is written back as 4; a count of 1 or 0 falls through to the delete.
        if (times > 1) {
            exec("UPDATE OR REPLACE infos_inventory SET times='" + std::to_string(times - 1) + "'" +
                 where);
            return false;
        }
        exec("DELETE FROM infos_inventory WHERE name='" + item + "'");
        return true;
    }

  private:
    sqlite3* db_ = nullptr;
};

void BM_TapText(benchmark::State& state) {
    BenchFolder folder(baseFolder(state), "text");
    TextStatements text(folder.path() / "infoBD625.db", syncOf(state));
    text.exec("INSERT OR REPLACE INTO infos_inventory (name,level,times) VALUES ('g1_key',1," +
              std::to_string(kManyUses) + ");");
    std::int32_t tap = 0;
    SlowestTap slowest;
    for (auto _ : state) {
        ++tap;
        slowest.start();
        text.saveRow("_PutItemState_g1_key", 0, (tap & 1) != 0 ? "1" : "0");
        text.saveRow("_OverGuiZi", 2, std::to_string(tap));
        text.saveRow("OPlid", 0, (tap & 1) != 0 ? "1" : "0");
        benchmark::DoNotOptimize(text.useItem("g1_key"));
        slowest.stop();
    }
    setLabel(state, slowest);
}

// Real time: the cost that matters is the frame's wait, fsync included.
BENCHMARK(BM_TapPrepared)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"sync", "ram"})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
// The product gives four runs, each sync mode on disk and in RAM. Keep the arguments equal to
// those of BM_TapPrepared, or the two sets of results no longer pair up.
BENCHMARK(BM_TapText)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"sync", "ram"})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
