/*
 * Exercises the SQLite progress store against real files in a temporary folder: creation,
 * reopening, recovery and batched writes. Most tests open a ProgressDatabase, write and read
 * through a SqlFacade on top of it, and then inspect the file through separate query connections,
 * which see only what was committed. Recovery tests damage the files while no connection holds
 * them, open again, and check the log, the files moved aside and the surviving rows. The facade
 * refers to the database, so the database is declared first and outlives it.
 */
#include "game/save/progress_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/save/sql_facade.h"
#include "tests/game/save/save_test_support.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using test::query;
using test::readFile;
using test::SqlRows;
using test::writeFile;

// Both schemas are compared with the text SQLite keeps in sqlite_master, so even a change of
// spacing or column order inside the parentheses fails the test.
constexpr const char* kOpInfoSchema =
    "CREATE TABLE OPINFO (name TEXT UNIQUE, level INTEGER, scene INTEGER, value TEXT UNIQUE)";
constexpr const char* kInventorySchema =
    "CREATE TABLE infos_inventory (name TEXT UNIQUE, level INTEGER, times INTEGER)";

// Each test gets its own temporary folder and log, so files and messages from one test cannot
// satisfy another.
class ProgressDatabaseTest : public ::testing::Test {
  protected:
    ProgressDatabaseTest() { log.setEcho(false); }

    fs::path databaseFile() const { return folder.path() / "infoBD625.db"; }

    // A database as an earlier run left it: one sub-goal row and one held item.
    void writeEarlierRun() {
        ProgressDatabase earlier;
        engine::Log quiet;
        quiet.setEcho(false);
        // A failed ASSERT leaves only this helper, not the test that called it; the later row
        // checks then fail instead.
        ASSERT_TRUE(earlier.open(folder.str(), quiet));
        SqlFacade sql(earlier, quiet, [] { return 1; });
        // The arguments are case 1, scene 3, index 0 and value 1, and they are stored as the text
        // L13_OverGuiZi0|1 that other tests look for.
        sql.SaveOverGuiZi(1, 3, 0, 1);
        sql.AddItem("key", 1, 2);
    }

    std::vector<fs::path> damagedFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename().string().find("damaged") != std::string::npos) {
                found.push_back(entry.path());
            }
        }
        // Directory order is unspecified. Sorting puts a moved database before its -wal and -shm
        // companions, because its name is a prefix of theirs.
        std::sort(found.begin(), found.end());
        return found;
    }

    test::TempFolder folder;
    engine::Log log;
};

TEST_F(ProgressDatabaseTest, FreshInstallCreatesBothTablesInWalMode) {
    ProgressDatabase database;
    ASSERT_TRUE(database.open(folder.str(), log));
    EXPECT_EQ(database.path(), databaseFile().string());
    EXPECT_TRUE(log.contains(databaseFile().string()));
    EXPECT_TRUE(log.contains("table OPINFO is missing"));
    EXPECT_TRUE(log.contains("creating table OPINFO"));
    EXPECT_TRUE(log.contains("table infos_inventory is missing"));
    EXPECT_TRUE(log.contains("creating table infos_inventory"));

    // Ordering by rowid follows the order of creation, so OPINFO has to be created first.
    EXPECT_EQ(
        query(databaseFile(), "SELECT sql FROM sqlite_master WHERE type='table' ORDER BY rowid"),
        (SqlRows{{kOpInfoSchema}, {kInventorySchema}}));
    // WAL mode is recorded in the file itself, so a separate connection can confirm it.
    EXPECT_EQ(query(databaseFile(), "PRAGMA journal_mode"), SqlRows{{"wal"}});
}

TEST_F(ProgressDatabaseTest, FileNameFollowsTheGameId) {
    ProgressDatabase database("7");
    ASSERT_TRUE(database.open(folder.str(), log));
    EXPECT_EQ(database.databaseName(), "infoBD7");
    EXPECT_TRUE(fs::exists(folder.path() / "infoBD7.db"));
}

TEST_F(ProgressDatabaseTest, SynchronousModeIsReadBackInDebugMode) {
    struct Case {
        SyncMode mode;
        const char* readBack;
    };
    for (const auto& c :
         {Case{SyncMode::Normal, "synchronous=1"}, Case{SyncMode::Off, "synchronous=0"}}) {
        // The log is emptied on each turn so that the second mode cannot pass on messages from the
        // first.
        log.clear();
        log.setMinimumLevel(engine::LogLevel::Debug);
        ProgressDatabase database("625", c.mode);
        database.setDebugMode(true);
        ASSERT_TRUE(database.open(folder.str(), log));
        // The synchronous setting belongs to a connection and is not stored in the file. A
        // separate query would report its own setting, so the test reads the value this connection
        // logged.
        EXPECT_TRUE(log.contains(std::string("journal_mode=wal ") + c.readBack)) << c.readBack;
    }
}

TEST_F(ProgressDatabaseTest, ReopeningKeepsRowsAndCreatesNothing) {
    // The earlier run writes to its own log, so the messages about creating tables do not reach
    // the log checked below.
    writeEarlierRun();
    ProgressDatabase database;
    ASSERT_TRUE(database.open(folder.str(), log));
    EXPECT_FALSE(log.contains("missing"));
    SqlFacade sql(database, log, [] { return 1; });
    EXPECT_EQ(sql.GetOverGuiZi(1, 3, 0), 1);
    EXPECT_EQ(sql.GetItemCount("key"), 2);
}

TEST_F(ProgressDatabaseTest, CloseFinalizesAndCheckpoints) {
    ProgressDatabase database;
    ASSERT_TRUE(database.open(folder.str(), log));
    SqlFacade sql(database, log, [] { return 1; });
    sql.SaveOverGuiZi(1, 3, 0, 1);
    EXPECT_EQ(sql.GetOverGuiZi(1, 3, 0), 1);  // leaves a used read statement behind
    database.close();
    EXPECT_FALSE(database.isOpen());
    // The last connection only folds the log back and removes it when nothing is left open.
    EXPECT_FALSE(fs::exists(databaseFile().string() + "-wal"));
    EXPECT_EQ(query(databaseFile(), "SELECT value FROM OPINFO"), SqlRows{{"L13_OverGuiZi0|1"}});
}

// The name of the table to drop, the one that must survive, and the rows expected in the survivor.
// Query results are compared as text, so numbers appear as strings.
struct MissingTableCase {
    const char* dropped;
    const char* kept;
    const char* keptRowsQuery;
    SqlRows keptRows;
};

TEST_F(ProgressDatabaseTest, AMissingTableIsCreatedAloneAndTheOtherKeepsItsRows) {
    const MissingTableCase cases[] = {
        {"OPINFO",
         "infos_inventory",
         "SELECT name, level, times FROM infos_inventory",
         {{"key", "1", "2"}}},
        {"infos_inventory", "OPINFO", "SELECT value FROM OPINFO", {{"L13_OverGuiZi0|1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dropped);
        fs::remove(databaseFile());
        log.clear();
        writeEarlierRun();
        // The earlier run has closed its connection by now, so the table is dropped from a
        // database nobody else holds.
        query(databaseFile(), std::string("DROP TABLE ") + c.dropped);

        ProgressDatabase database;
        ASSERT_TRUE(database.open(folder.str(), log));
        EXPECT_TRUE(log.contains(std::string("table ") + c.dropped + " is missing"));
        EXPECT_TRUE(log.contains(std::string("creating table ") + c.dropped));
        EXPECT_FALSE(log.contains(std::string("table ") + c.kept + " is missing"));
        EXPECT_EQ(query(databaseFile(), c.keptRowsQuery), c.keptRows);
        // A count of 0 shows that the table exists again and is empty.
        EXPECT_EQ(query(databaseFile(), std::string("SELECT count(*) FROM ") + c.dropped),
                  SqlRows{{"0"}});
        // Closing before the next turn matters because that turn starts by deleting the database
        // file.
        database.close();
    }
}

TEST_F(ProgressDatabaseTest, LeftoverWalOfAGoodDatabaseIsReplayed) {
    // A run that ended without closing: the rows live only in the -wal beside the main file.
    test::TempFolder crashed;
    const fs::path source = crashed.path() / "infoBD625.db";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(source.c_str(), &db), SQLITE_OK);
        // Turning automatic checkpoints off keeps the inserted rows in the -wal instead of letting
        // SQLite fold them into the main file. The two table constants are appended through
        // data(), so they must be null-terminated.
        const std::string setup =
            std::string("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;") +
            ProgressDatabase::kCreateOpInfo.data() + ";" +
            ProgressDatabase::kCreateInventory.data() +
            ";INSERT INTO OPINFO VALUES ('L13_OverGuiZi0',1,3,'L13_OverGuiZi0|1');"
            "INSERT INTO infos_inventory VALUES ('key',1,2);";
        ASSERT_EQ(sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // The files are copied while the connection is still open. Closing the last connection
        // would fold the -wal into the main file and delete it, and there would be nothing left to
        // replay.
        fs::copy_file(source, databaseFile());
        fs::copy_file(source.string() + "-wal", databaseFile().string() + "-wal");
        sqlite3_close(db);
    }
    test::TempFolder mainOnly;
    // The main file is copied into another folder so that SQLite finds no -wal beside it when the
    // copy is queried.
    fs::copy_file(databaseFile(), mainOnly.path() / "main.db");
    EXPECT_TRUE(query(mainOnly.path() / "main.db", "SELECT name FROM sqlite_master").empty())
        << "the main file alone must not hold the tables, or this test proves nothing";

    ProgressDatabase database;
    ASSERT_TRUE(database.open(folder.str(), log));
    // Tables that exist only in the -wal must count as present, so the open has to read the log
    // before it decides what to create.
    EXPECT_FALSE(log.contains("missing"));
    EXPECT_FALSE(log.contains("damaged"));
    SqlFacade sql(database, log, [] { return 1; });
    EXPECT_EQ(sql.GetOverGuiZi(1, 3, 0), 1);
    EXPECT_EQ(sql.GetItemCount("key"), 2);
}

// One way to harm a database. The function receives the path of the main file and may also write
// its companions; the label names the case in failure messages.
struct DamageCase {
    const char* what;
    std::function<void(const fs::path& database)> damage;
};

// Produces a file whose header is still valid but whose third page is garbage, so looking at the
// start of the file is not enough to notice the damage.
void corruptAPage(const fs::path& database) {
    {
        ProgressDatabase many;
        engine::Log quiet;
        quiet.setEcho(false);
        ASSERT_TRUE(many.open(database.parent_path().string(), quiet));
        SqlFacade sql(many, quiet, [] { return 1; });
        // The names are unique, so a different index on each turn adds 300 separate rows, enough
        // to make the file longer than three pages.
        for (int i = 0; i < 300; ++i)
            sql.SaveOverGuiZi(1, 3, i, 1);
    }
    // The block above has ended, so the connection is closed and the rows have been folded into
    // the main file read here.
    std::string bytes = readFile(database);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // With 4096-byte pages this overwrites bytes 8192 to 12287. The size check above ensures that
    // the range lies inside the file.
    bytes.replace(2 * 4096, 4096, std::string(4096, '\xff'));
    writeFile(database, bytes);
}

TEST_F(ProgressDatabaseTest, DamagedFileIsMovedAsideAndAFreshOneTakesItsPlace) {
    const DamageCase cases[] = {
        {"text file", [](const fs::path& db) { writeFile(db, "this is not a database\n"); }},
        {"garbage with companions",
         [](const fs::path& db) {
             writeFile(db, std::string(5000, '\x5a'));
             writeFile(db.string() + "-wal", std::string(3000, '\x17'));
             writeFile(db.string() + "-shm", std::string(32768, '\x42'));
         }},
        {"corrupt page", corruptAPage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Files left by the previous case would be counted as damaged ones of this case, so the
        // folder is emptied first.
        for (const auto& entry : fs::directory_iterator(folder.path()))
            fs::remove(entry.path());
        log.clear();
        c.damage(databaseFile());
        // The contents are recorded before the open, because the open moves these files and
        // creates new ones under the same names.
        std::vector<std::pair<std::string, std::string>> before;  // suffix, bytes
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const fs::path file = databaseFile().string() + suffix;
            if (fs::exists(file)) before.emplace_back(suffix, readFile(file));
        }

        ProgressDatabase database;
        ASSERT_TRUE(database.open(folder.str(), log));

        const auto damaged = damagedFiles();
        ASSERT_FALSE(damaged.empty());
        const fs::path moved = damaged.front();  // sorts before its companions
        EXPECT_EQ(moved.extension(), ".db");
        EXPECT_TRUE(log.contains("moved it to " + moved.string()));
        // Companions must move along with the database under the same new name. A leftover -wal
        // beside the fresh file would belong to a different database.
        for (const auto& [suffix, bytes] : before) {
            SCOPED_TRACE(suffix);
            ASSERT_TRUE(fs::exists(moved.string() + suffix));
            // The -shm is only an index SQLite rebuilds on reading; the others are the data.
            if (suffix != "-shm") {
                // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of binary
                // bytes.
                EXPECT_TRUE(readFile(moved.string() + suffix) == bytes);
            }
        }

        SqlFacade sql(database, log, [] { return 1; });
        // A result of -1 means no row was found, so the replacement starts empty. The writes that
        // follow show that it can be used.
        EXPECT_EQ(sql.GetOverGuiZi(1, 3, 0), -1);
        sql.SaveOverGuiZi(1, 3, 0, 1);
        sql.AddItem("key", 1, 2);
        EXPECT_EQ(sql.GetOverGuiZi(1, 3, 0), 1);
        EXPECT_EQ(sql.GetInventory(), std::vector<std::string>{"key"});
    }
}

TEST_F(ProgressDatabaseTest, ADamagedEmptyOrLostFileGivesBackTheLastGoodCopy) {
    const DamageCase cases[] = {
        {"noise", [](const fs::path& db) { writeFile(db, "this is not a database\n"); }},
        {"empty", [](const fs::path& db) { writeFile(db, ""); }},
        {"lost", [](const fs::path& db) { fs::remove(db); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(folder.path()))
            fs::remove(entry.path());
        writeEarlierRun();
        {
            // This open must come after the earlier run has written its rows, so that the copy
            // holds them. The block closes the connection before the file is damaged.
            ProgressDatabase clean;  // a clean open takes the good copy
            ASSERT_TRUE(clean.open(folder.str(), log));
        }
        ASSERT_TRUE(fs::exists(folder.path() / "infoBD625.good.db"));
        c.damage(databaseFile());
        // Clearing the log here leaves only what the recovering open reports.
        log.clear();

        ProgressDatabase database;
        ASSERT_TRUE(database.open(folder.str(), log));

        EXPECT_TRUE(log.contains("restored the last good copy"));
        // A lost file leaves nothing to move aside, so the damage message and the moved file are
        // expected only in the other two cases. The label is wrapped in a string because comparing
        // two char pointers would compare addresses.
        if (std::string(c.what) != "lost") {
            EXPECT_TRUE(log.contains("is damaged (")) << "an empty file is damaged like any other";
            EXPECT_EQ(damagedFiles().size(), 1u);
        }
        SqlFacade sql(database, log, [] { return 1; });
        EXPECT_EQ(sql.GetOverGuiZi(1, 3, 0), 1);
        EXPECT_EQ(sql.GetItemCount("key"), 2);
    }
}

TEST_F(ProgressDatabaseTest, TheGoodCopyIsRetakenOnlyAfterTheDatabaseChanged) {
    const fs::path good = folder.path() / "infoBD625.good.db";
    writeEarlierRun();
    auto openAndClose = [this] {
        ProgressDatabase database;
        EXPECT_TRUE(database.open(folder.str(), log));
    };
    openAndClose();
    EXPECT_EQ(query(good, "SELECT name FROM OPINFO"), SqlRows{{"L13_OverGuiZi0"}});
    // The modification time serves as the witness: rewriting the copy, even with equal contents,
    // would change it.
    const auto taken = fs::last_write_time(good);

    openAndClose();
    EXPECT_EQ(fs::last_write_time(good), taken) << "nothing changed: the open writes no copy";

    {
        ProgressDatabase database;
        ASSERT_TRUE(database.open(folder.str(), log));
        // Index 1 creates a second row beside index 0. The temporary facade is gone at the end of
        // the statement, before the database closes.
        SqlFacade(database, log, [] { return 1; }).SaveOverGuiZi(1, 3, 1, 1);
    }
    // The copy is examined after the next open, when it must hold both rows.
    openAndClose();
    EXPECT_EQ(query(good, "SELECT name FROM OPINFO").size(), 2u);
}

TEST_F(ProgressDatabaseTest, WithTheGoodCopyDamagedTooThePlayerStartsAgainAndIsTold) {
    writeEarlierRun();
    // Both sources are made unusable: the database is emptied and its copy is replaced with plain
    // text. Recovery cannot stop at the copy merely because it exists.
    writeFile(databaseFile(), "");
    writeFile(folder.path() / "infoBD625.good.db", "no database either");
    ProgressDatabase database;
    ASSERT_TRUE(database.open(folder.str(), log));
    EXPECT_TRUE(log.contains("cannot be used either"));
    EXPECT_EQ(damagedFiles().size(), 2u) << "the database and its good copy are both kept aside";
    SqlFacade sql(database, log, [] { return 1; });
    EXPECT_EQ(sql.GetOverGuiZi(1, 3, 0), -1);
    sql.SaveOverGuiZi(1, 3, 0, 1);
    EXPECT_EQ(sql.GetOverGuiZi(1, 3, 0), 1);
}

TEST_F(ProgressDatabaseTest, AFirstStartKilledWhileMakingTheFileIsNotTakenForDamage) {
    // What a kill leaves while the database is being made: the half-made file under its own name.
    writeFile(folder.path() / "infoBD625.db.new", "");
    writeFile(folder.path() / "infoBD625.db.new-journal", std::string(512, '\0'));
    ProgressDatabase database;
    ASSERT_TRUE(database.open(folder.str(), log));
    EXPECT_FALSE(log.contains("damaged"));
    EXPECT_TRUE(damagedFiles().empty());
    // The half-made file has to be gone after the open, and the real database must exist in WAL
    // mode under its final name.
    EXPECT_FALSE(fs::exists(folder.path() / "infoBD625.db.new"));
    EXPECT_EQ(query(databaseFile(), "PRAGMA journal_mode"), SqlRows{{"wal"}});
}

TEST_F(ProgressDatabaseTest, AnEmptyFileWithoutAGoodCopyIsStillReportedDamaged) {
    writeFile(databaseFile(), "");
    ProgressDatabase database;
    // The open still succeeds: damage with nothing to restore gives an empty database and log
    // messages, not a failure.
    ASSERT_TRUE(database.open(folder.str(), log));
    EXPECT_TRUE(log.contains("is damaged (the file is empty)"));
    EXPECT_TRUE(log.contains("starts again with no progress"));
}

TEST_F(ProgressDatabaseTest, RepeatedDamageGetsDistinctNames) {
    for (int run = 0; run < 2; ++run) {
        writeFile(databaseFile(), "still not a database");
        // Companions moved aside would also carry the damaged name and raise the count above two.
        // Removing a file that does not exist is not an error here.
        fs::remove(databaseFile().string() + "-wal");
        fs::remove(databaseFile().string() + "-shm");
        ProgressDatabase database;
        ASSERT_TRUE(database.open(folder.str(), log));
    }
    // Two files after two rounds show that the second move did not overwrite the first.
    EXPECT_EQ(damagedFiles().size(), 2u);
}

TEST_F(ProgressDatabaseTest, FailingStatementIsADiagnosticAndADefault) {
    ProgressDatabase database;
    ASSERT_TRUE(database.open(folder.str(), log));
    SqlFacade sql(database, log, [] { return 1; });
    sql.SaveOverGuiZi(1, 3, 0, 1);
    // The table is dropped through another connection while this one stays open, so statements
    // that worked before now fail when they run.
    query(databaseFile(), "DROP TABLE OPINFO");

    sql.SaveOverGuiZi(1, 3, 1, 1);
    EXPECT_TRUE(log.contains("failed"));
    EXPECT_EQ(sql.GetOverGuiZi(1, 3, 0), -1);
    // The last argument is the caller's default, and a failed read returns it.
    EXPECT_TRUE(sql.GetOPState("lamp", 1, 3, true));
    sql.AddItem("key", 1, 2);
    EXPECT_EQ(sql.GetItemCount("key"), 2) << "the other table still works";
}

TEST_F(ProgressDatabaseTest, UnopenableDatabaseGivesDefaults) {
    writeFile(folder.path() / "file", "a file where the folder should be");
    ProgressDatabase database;
    // The path runs through a regular file, so the folder cannot be created and the open has to
    // fail.
    EXPECT_FALSE(database.open((folder.path() / "file" / "data").string(), log));
    EXPECT_FALSE(database.isOpen());
    EXPECT_TRUE(log.contains("cannot use"));

    SqlFacade sql(database, log, [] { return 1; });
    sql.SaveOverGuiZi(1, 3, 0, 1);
    sql.AddItem("key", 1, 2);
    EXPECT_EQ(sql.GetOverGuiZi(1, 3, 0), -1);
    EXPECT_FALSE(sql.GetOPState("lamp", 1, 3, false));
    EXPECT_TRUE(sql.GetInventory().empty());
    // Without a database, using an item reports success and its count reads as 1, although the
    // inventory list is empty. The earlier AddItem has no effect on either answer.
    EXPECT_TRUE(sql.UseItem("key"));
    EXPECT_EQ(sql.GetItemCount("key"), 1);
    sql.DeleAll();
    EXPECT_FALSE(log.contains("not open")) << "the failed open already said so";
}

// The rows an outside reader finds: committed ones only.
std::size_t committedStateRows(const fs::path& database) {
    return query(database, "SELECT name FROM OPINFO").size();
}

TEST_F(ProgressDatabaseTest, ABatchIsKeptWholeOnlyWhenItsOutermostScopeEnds) {
    ProgressDatabase database;
    ASSERT_TRUE(database.open(folder.str(), log));
    SqlFacade sql(database, log, [] { return 1; });
    {
        // Batches nest by scope. The inner one ends first and must leave its rows uncommitted; the
        // end of the outer one commits everything together.
        ProgressBatch tap(database);
        sql.SaveOverGuiZi(1, 27, 2, 1);
        {
            ProgressBatch completion(database);
            sql.addCanOpenName("10", 27, 1);
            sql.AddItem("g1_note", 1, 1);
        }
        EXPECT_EQ(committedStateRows(databaseFile()), 0u) << "an inner batch does not commit";
        EXPECT_EQ(sql.GetAllCanOpenName(1, 27), "10") << "the batch reads its own rows";
    }
    // The two rows are the sub-goal and the can-open list; the item goes to the other table.
    EXPECT_EQ(committedStateRows(databaseFile()), 2u);
    EXPECT_EQ(query(databaseFile(), "SELECT name FROM infos_inventory").size(), 1u);
}

TEST_F(ProgressDatabaseTest, AFailedWriteTakesTheWholeBatchBack) {
    ProgressDatabase database;
    ASSERT_TRUE(database.open(folder.str(), log));
    SqlFacade sql(database, log, [] { return 1; });
    sql.SaveOverGuiZi(1, 27, 1, 1);
    // A trigger stands in for a full disk: the third write of the batch fails.
    query(databaseFile(),
          "CREATE TRIGGER refuse BEFORE INSERT ON infos_inventory BEGIN SELECT RAISE(ABORT, "
          "'disk full'); END");
    // This calls open on an object that is already open. The row written before it must still be
    // readable afterwards, as the first check after the batch shows.
    ASSERT_TRUE(database.open(folder.str(), log));
    {
        // In SQLite, RAISE(ABORT) undoes only the failing statement and leaves the transaction
        // open. Taking back the two writes that succeeded is therefore the work of the batch.
        ProgressBatch tap(database);
        sql.SaveOverGuiZi(1, 27, 2, 1);
        sql.addCanOpenName("10", 27, 1);
        sql.AddItem("g1_note", 1, 1);
        sql.addDontCanOpenName("2", 27, 1);
    }
    EXPECT_TRUE(log.contains("none of them is kept"));
    EXPECT_EQ(sql.GetOverGuiZi(1, 27, 1), 1) << "what was committed before stays";
    EXPECT_EQ(sql.GetOverGuiZi(1, 27, 2), -1);
    // An absent list reads as the text -1, not as an empty string.
    EXPECT_EQ(sql.GetAllCanOpenName(1, 27), "-1");
    EXPECT_EQ(sql.GetAllDontCanOpenName(1, 27), "-1") << "the writes after the failure are skipped";

    sql.SaveOverGuiZi(1, 27, 3, 1);
    EXPECT_EQ(sql.GetOverGuiZi(1, 27, 3), 1) << "the next batch starts clean";
}

TEST_F(ProgressDatabaseTest, ClosingKeepsWhatTheOpenBatchWrote) {
    {
        ProgressDatabase database;
        ASSERT_TRUE(database.open(folder.str(), log));
        SqlFacade sql(database, log, [] { return 1; });
        // The batch is deliberately left without an end. SQLite rolls back an open transaction
        // when its connection closes, so the row survives only if the destructor commits first.
        database.beginBatch();
        sql.ChangeGuiZiState("s27_door12", 1, 27, true);
    }
    EXPECT_EQ(committedStateRows(databaseFile()), 1u);
}

// Needs no folder, because the database is never opened and no file is touched. Writes do nothing,
// and reads return their no-record answers.
TEST(ProgressDatabaseUnopened, OperationsBeforeOpenGiveDefaults) {
    ProgressDatabase database;
    engine::Log log;
    log.setEcho(false);
    SqlFacade sql(database, log, [] { return 1; });
    sql.ChangeGuiZiState("door", 1, 3, true);
    EXPECT_EQ(sql.GetGuiZiState("door", 1, 3), -1);
    EXPECT_TRUE(sql.UseItem("key"));
}

}  // namespace
}  // namespace game
