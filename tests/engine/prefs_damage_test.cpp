// A damaged or lost store is reported, kept aside under a name the diagnostic gives, and the
// values of the last good copy come back; nothing is reset without a word.

#include "engine/platform/prefs.h"

#include "tests/engine/prefs_test_support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using prefs_test::complaints;
using prefs_test::filesEndingWith;
using prefs_test::readFile;
using prefs_test::writeFile;

// Tests later store 999 or 555 under the same key, so reading 120 again shows that the values came
// from the last good copy.
constexpr int kGoodGold = 120;
// One damage case searches the raw file for this text, so it must be stored there as plain bytes
// and be long enough to overwrite in the middle.
constexpr const char* kSceneText = "scene-kept-safe";
constexpr int kFlags = 40;

// The fixed seed makes the damage identical on each run. The file keeps its length, and a range
// that reaches past the end is cut off there.
void overwriteWithRandomBytes(const fs::path& file, std::size_t from, std::size_t count) {
    std::string bytes = readFile(file);
    std::mt19937 random(20240611);
    for (std::size_t i = from; i < from + count && i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(random() & 0xFFu);
    writeFile(file, bytes);
}

std::size_t fileSize(const fs::path& file) {
    return static_cast<std::size_t>(fs::file_size(file));
}

// Holds a temporary folder and the log for the open under test. The set-up sessions write to logs
// of their own, so what a test finds in log comes from the open it is checking.
class PrefsDamageBase : public ::testing::Test {
  protected:
    PrefsDamageBase() { prefs_test::quiet(log); }

    fs::path store() const { return folder.path() / "prefs.db"; }
    fs::path goodCopy() const { return folder.path() / "prefs.good.db"; }

    // The first session writes the good values; the second opens (which copies them to the last
    // good copy) and changes one of them, a change that a damaged store takes with it.
    void writeGoodValuesThenALaterChange() {
        // Its store object is destroyed on return, so the first session is closed before the
        // second one opens the folder.
        writeGoodValues();
        engine::Log setupLog;
        setupLog.setEcho(false);
        engine::Prefs prefs;
        ASSERT_TRUE(prefs.open(folder.str(), setupLog));
        prefs.setInt("gold", 999);
        prefs.commit();
    }

    // The store is a local, so it is closed by the time a test damages or removes files.
    void writeGoodValues() {
        engine::Log setupLog;
        setupLog.setEcho(false);
        engine::Prefs prefs;
        ASSERT_TRUE(prefs.open(folder.str(), setupLog));
        prefs.setInt("gold", kGoodGold);
        prefs.setFloat("volume", 0.5f);
        prefs.setString("Cur_scene", kSceneText);
        prefs.setString("walkthrough", std::string(6000, 'w'));  // spills onto overflow pages
        for (int i = 0; i < kFlags; ++i)
            prefs.setInt("flag" + std::to_string(i), i);
        prefs.commit();
    }

    // Must run before expectStoreCarriesOn(), which changes gold. Flags are read with default -1
    // because flag0 holds 0, which a missing key would also give under the usual default.
    static void expectGoodValues(const engine::Prefs& prefs) {
        EXPECT_EQ(prefs.getInt("gold"), kGoodGold);
        EXPECT_EQ(prefs.getFloat("volume"), 0.5f);
        EXPECT_EQ(prefs.getString("Cur_scene"), kSceneText);
        EXPECT_EQ(prefs.getString("walkthrough"), std::string(6000, 'w'));
        for (int i = 0; i < kFlags; ++i)
            EXPECT_EQ(prefs.getInt("flag" + std::to_string(i), -1), i);
    }

    // The store still works after a recovery, and the next run finds nothing wrong.
    void expectStoreCarriesOn(engine::Prefs& prefs) {
        // 130 is used nowhere else here, so reading it back cannot be confused with a recovered or
        // a lost value. The first store is still open when the second one opens, so the commit
        // alone must have made the value visible.
        prefs.setInt("gold", 130);
        prefs.commit();
        engine::Log nextLog;
        nextLog.setEcho(false);
        engine::Prefs next;
        ASSERT_TRUE(next.open(folder.str(), nextLog));
        EXPECT_EQ(next.getInt("gold"), 130);
        EXPECT_EQ(complaints(nextLog), "");
    }

    prefs_test::TempFolder folder;
    engine::Log log;
};

// A plain function pointer is enough because the lambdas in the table capture nothing.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& store);
};

// The cases vary both the place and the kind of harm: bytes changed with the length kept, or the
// file cut short. Each runs as a test of its own under its name.
const Damage kDamages[] = {
    {"RandomBytesOverTheWholeFile",
     [](const fs::path& store) { overwriteWithRandomBytes(store, 0, fileSize(store)); }},
    {"RandomBytesOverTheHeader",
     [](const fs::path& store) { overwriteWithRandomBytes(store, 0, 100); }},
    {"RandomBytesOverTheLastPage",
     [](const fs::path& store) { overwriteWithRandomBytes(store, fileSize(store) - 4096, 4096); }},
    {"RandomBytesOverOneValue",
     [](const fs::path& store) {
         // "scene-" is 6 characters long, so at + 6 with a count of 4 overwrites just "kept" and
         // leaves the bytes around it alone.
         const std::size_t at = readFile(store).find(kSceneText);
         ASSERT_NE(at, std::string::npos);
         overwriteWithRandomBytes(store, at + 6, 4);
     }},
    {"TruncatedToHalf", [](const fs::path& store) { fs::resize_file(store, fileSize(store) / 2); }},
    // A cut through live pages; one through the unused tail of the last page would lose nothing.
    {"TruncatedMidPage",
     [](const fs::path& store) { fs::resize_file(store, fileSize(store) / 2 + 100); }},
    {"TruncatedToNothing", [](const fs::path& store) { fs::resize_file(store, 0); }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Damage.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// Adds the parameter to the shared fixture, so the tests without one can use PrefsDamageBase
// directly.
class PrefsDamage : public PrefsDamageBase, public ::testing::WithParamInterface<Damage> {};

TEST_P(PrefsDamage, IsReportedKeptAsideAndTheLastGoodValuesComeBack) {
    writeGoodValuesThenALaterChange();
    GetParam().apply(store());
    // Read before open(), which moves the damaged file aside; afterwards the kept copy is compared
    // with these bytes.
    const std::string damagedBytes = readFile(store());

    engine::Prefs prefs;
    ASSERT_TRUE(prefs.open(folder.str(), log));
    expectGoodValues(prefs);
    const auto kept = filesEndingWith(folder.path(), ".damaged");
    // Must stop the test when it fails, because kept[0] is used below.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].filename().string().rfind("prefs.", 0), 0u) << kept[0];
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole binary files.
    EXPECT_TRUE(readFile(kept[0]) == damagedBytes)
        << "the kept copy differs from the damaged store";
    EXPECT_TRUE(log.contains("is damaged")) << complaints(log);
    EXPECT_TRUE(log.contains(kept[0].string())) << complaints(log);
    EXPECT_TRUE(log.contains("recovered")) << complaints(log);
    expectStoreCarriesOn(prefs);
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsDamage, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& damage) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must be unique.
                             return std::string(damage.param.name);
                         });

TEST_F(PrefsDamageBase, MissingStoreIsReportedAndRecoveredFromTheGoodCopy) {
    writeGoodValuesThenALaterChange();
    // The good copy stays behind, and that sets this apart from a fresh folder, which opens
    // without complaint.
    fs::remove(store());
    engine::Prefs prefs;
    ASSERT_TRUE(prefs.open(folder.str(), log));
    expectGoodValues(prefs);
    EXPECT_TRUE(log.contains("missing")) << complaints(log);
    EXPECT_TRUE(log.contains("recovered")) << complaints(log);
}

// A killed process leaves its last commits in the write-ahead log; that log belongs to the damaged
// store and must not be replayed onto the recovered copy.
TEST_F(PrefsDamageBase, TheWriteAheadLogOfADamagedStoreGoesAsideWithIt) {
    writeGoodValues();
    const fs::path wal = store().string() + "-wal";
    std::string killedStore, killedWal;
    {
        engine::Log setupLog;
        setupLog.setEcho(false);
        engine::Prefs prefs;
        ASSERT_TRUE(prefs.open(folder.str(), setupLog));
        prefs.setInt("gold", 555);
        prefs.commit();
        // Both files are read while the store is still open, because closing it may fold the log
        // into the store and remove it.
        killedStore = readFile(store());
        killedWal = readFile(wal);
    }
    // With an empty log there would be nothing to replay, and the test would pass without proving
    // anything.
    ASSERT_FALSE(killedWal.empty());
    // Puts the files back as a killed process would leave them, after the store above has closed.
    // Only the store is then damaged; its log stays intact and could be replayed.
    writeFile(store(), killedStore);
    writeFile(wal, killedWal);
    overwriteWithRandomBytes(store(), 0, 100);

    engine::Prefs prefs;
    ASSERT_TRUE(prefs.open(folder.str(), log));
    // Gold must be 120. A result of 555 would mean that the old log had been applied to the
    // recovered copy.
    expectGoodValues(prefs);
    const auto kept = filesEndingWith(folder.path(), ".damaged");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(readFile(kept[0].string() + "-wal") == killedWal)
        << "the log was not kept as found";

    expectStoreCarriesOn(prefs);
}

TEST_F(PrefsDamageBase, WithoutAGoodCopyTheStoreStartsEmptyAndSaysSo) {
    writeGoodValues();
    // With this gone there is nothing to recover from, yet the damaged store must still be kept
    // aside.
    fs::remove(goodCopy());
    overwriteWithRandomBytes(store(), 0, 100);
    engine::Prefs prefs;
    ASSERT_TRUE(prefs.open(folder.str(), log));
    EXPECT_FALSE(prefs.hasKey("gold"));
    EXPECT_TRUE(log.contains("start empty")) << complaints(log);
    EXPECT_EQ(filesEndingWith(folder.path(), ".damaged").size(), 1u);
    expectStoreCarriesOn(prefs);
}

TEST_F(PrefsDamageBase, ADamagedGoodCopyIsKeptAsideToo) {
    writeGoodValuesThenALaterChange();
    overwriteWithRandomBytes(store(), 0, 100);
    overwriteWithRandomBytes(goodCopy(), 0, fileSize(goodCopy()));
    // Taken before open() renames the file, to recognise it among the kept ones later.
    const std::string damagedGoodCopy = readFile(goodCopy());
    engine::Prefs prefs;
    ASSERT_TRUE(prefs.open(folder.str(), log));
    EXPECT_FALSE(prefs.hasKey("gold"));
    const auto kept = filesEndingWith(folder.path(), ".damaged");
    ASSERT_EQ(kept.size(), 2u);
    for (const auto& file : kept)
        EXPECT_TRUE(log.contains(file.string())) << file;
    EXPECT_TRUE(log.contains("damaged too")) << complaints(log);
    EXPECT_TRUE(log.contains("start empty")) << complaints(log);
    // Directory order is unspecified, so both kept files are searched for the good copy's bytes.
    bool foundGoodCopyBytes = false;
    for (const auto& file : kept)
        foundGoodCopyBytes |= readFile(file) == damagedGoodCopy;
    EXPECT_TRUE(foundGoodCopyBytes);
    expectStoreCarriesOn(prefs);
}

}  // namespace
