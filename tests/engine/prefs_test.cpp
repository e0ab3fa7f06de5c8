/*
 * Checks the stored settings in ordinary use: typed reads and defaults, deletions, the order of
 * writes within a frame, and what survives a reopen. The fixture keeps one folder and one log
 * while reopen() replaces the store object, which stands in for the next run of the game. Tests
 * write, usually commit, reopen and read again, so the second read comes from disk and not from
 * memory. The tests at the end build their own store to cover folder creation and use without a
 * file.
 */
#include "engine/platform/prefs.h"

#include "tests/engine/prefs_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

using prefs_test::complaints;
using prefs_test::TempFolder;

// Comparing bits tells -0.0f from 0.0f and lets a NaN equal itself; == on floats does neither.
std::uint32_t bitsOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

class PrefsStore : public ::testing::Test {
  protected:
    // The log is quieted before the first open so that the open is covered too. The same log
    // serves later reopens, so complaints() covers the whole test.
    PrefsStore() {
        prefs_test::quiet(log);
        prefs = reopen();
    }

    // A new store object on the same folder, as the next run of the game would see it.
    std::unique_ptr<engine::Prefs> reopen() {
        // Destroys the old store first, which saves its pending writes and lets go of the files
        // before the new one opens them.
        prefs.reset();
        auto next = std::make_unique<engine::Prefs>();
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed open is
        // recorded and the test goes on.
        EXPECT_TRUE(next->open(folder.str(), log));
        return next;
    }

    TempFolder folder;
    engine::Log log;
    // Declared last so that it is destroyed first: closing it may still write to the folder and
    // the log.
    std::unique_ptr<engine::Prefs> prefs;
};

// Nothing is committed here, so these reads show that a write is visible at once. A default passed
// by the caller replaces the built-in one.
TEST_F(PrefsStore, ReadsEachTypeBackAndMissingKeysGiveTheDefault) {
    prefs->setInt("gold", 120);
    prefs->setFloat("volume", 0.75f);
    prefs->setString("Cur_scene", "scene27");
    EXPECT_EQ(prefs->getInt("gold"), 120);
    EXPECT_EQ(prefs->getFloat("volume"), 0.75f);
    EXPECT_EQ(prefs->getString("Cur_scene"), "scene27");

    EXPECT_EQ(prefs->getInt("absent"), 0);
    EXPECT_EQ(prefs->getFloat("absent"), 0.0f);
    EXPECT_EQ(prefs->getString("absent"), "");
    EXPECT_EQ(prefs->getInt("absent", 300), 300);
    EXPECT_EQ(prefs->getFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(prefs->getString("absent", "none"), "none");
    EXPECT_FALSE(prefs->hasKey("absent"));
    EXPECT_EQ(complaints(log), "");
}

// Values are not converted: the string "12" read as an int gives the default, not 12. hasKey() is
// true whatever the type, which tells a mismatch from a missing key.
TEST_F(PrefsStore, ReadingWithAnotherTypeGivesTheDefaultBeforeAndAfterReopen) {
    prefs->setInt("i", 7);
    prefs->setFloat("f", 2.5f);
    prefs->setString("s", "12");
    prefs->commit();
    // The first pass reads the object that did the writing and ends by reopening; the second reads
    // what came back from disk.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopen");
        EXPECT_EQ(prefs->getFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(prefs->getString("i", "d"), "d");
        EXPECT_EQ(prefs->getInt("f", -1), -1);
        EXPECT_EQ(prefs->getString("f", "d"), "d");
        EXPECT_EQ(prefs->getInt("s", -1), -1);
        EXPECT_EQ(prefs->getFloat("s", -1.0f), -1.0f);
        for (const char* key : {"i", "f", "s"})
            EXPECT_TRUE(prefs->hasKey(key)) << key;
        prefs = reopen();
    }
}

TEST_F(PrefsStore, WritingAnotherTypeReplacesTheValue) {
    prefs->setInt("k", 5);
    prefs->commit();
    // A key holds a single value, so the string must remove the int already on disk and not sit
    // beside it.
    prefs->setString("k", "five");
    prefs->commit();
    prefs = reopen();
    EXPECT_EQ(prefs->getString("k"), "five");
    EXPECT_EQ(prefs->getInt("k", -1), -1);
}

// Uses values that are easily lost on the way to disk and back: the ends of the int range, special
// floats, an embedded zero byte, non-ASCII text and a 100000-character string. The defaults -1 and
// "?" are not among the stored values, so a lost key cannot pass.
TEST_F(PrefsStore, ReopenSeesCommittedValuesExactly) {
    struct IntCase {
        const char* key;
        int value;
    };
    const IntCase ints[] = {{"zero", 0},
                            {"min", std::numeric_limits<int>::min()},
                            {"max", std::numeric_limits<int>::max()},
                            {"", 42},
                            {"L1+12+guizi", 1},
                            {"證據+証拠", 3}};
    struct FloatCase {
        const char* key;
        float value;
    };
    const FloatCase floats[] = {{"half", 0.5f},
                                {"negative zero", -0.0f},
                                {"nan", std::numeric_limits<float>::quiet_NaN()},
                                {"infinity", -std::numeric_limits<float>::infinity()},
                                {"denormal", std::numeric_limits<float>::denorm_min()},
                                {"largest", std::numeric_limits<float>::max()}};
    struct StringCase {
        const char* key;
        std::string value;
    };
    // The explicit length 3 for "a\0b" is needed because the constructor would otherwise stop at
    // the zero byte and store just "a".
    const StringCase strings[] = {{"empty", ""},
                                  {"texts", "证据已更新 / 証拠が更新された"},
                                  {"with nul", std::string("a\0b", 3)},
                                  {"registry", "g1_key,g1_knife,g1_key"},
                                  {"long", std::string(100000, 'x')}};
    for (const auto& c : ints)
        prefs->setInt(c.key, c.value);
    for (const auto& c : floats)
        prefs->setFloat(c.key, c.value);
    for (const auto& c : strings)
        prefs->setString(c.key, c.value);
    prefs->commit();

    prefs = reopen();
    for (const auto& c : ints)
        EXPECT_EQ(prefs->getInt(c.key, -1), c.value) << c.key;
    // EXPECT_EQ on the floats themselves would fail for the NaN even when it is stored correctly.
    for (const auto& c : floats)
        EXPECT_EQ(bitsOf(prefs->getFloat(c.key, -1.0f)), bitsOf(c.value)) << c.key;
    for (const auto& c : strings)
        EXPECT_EQ(prefs->getString(c.key, "?"), c.value) << c.key;
    EXPECT_EQ(complaints(log), "");
}

TEST_F(PrefsStore, DeletionsLastAcrossReopen) {
    prefs->setInt("a", 1);
    prefs->setInt("b", 2);
    prefs->setString("c", "3");
    prefs->commit();
    prefs->deleteKey("a");
    // Deleting a key that does not exist is allowed and must not disturb the other deletion in
    // this commit.
    prefs->deleteKey("never there");
    EXPECT_FALSE(prefs->hasKey("a"));
    EXPECT_EQ(prefs->getInt("a", -1), -1);
    prefs->commit();
    prefs = reopen();
    EXPECT_FALSE(prefs->hasKey("a"));
    EXPECT_TRUE(prefs->hasKey("b"));

    // Here too the deletion shows at once in memory, before the commit makes it last.
    prefs->deleteAll();
    EXPECT_FALSE(prefs->hasKey("b"));
    EXPECT_FALSE(prefs->hasKey("c"));
    prefs->commit();
    prefs = reopen();
    EXPECT_FALSE(prefs->hasKey("b"));
    EXPECT_FALSE(prefs->hasKey("c"));
}

// The wipe must clear both the committed "old" and the pending write, but not what follows it.
// "old" goes from 1 to wiped to 4, so a wipe applied last would lose it, and one that was skipped
// would leave the pending key behind.
TEST_F(PrefsStore, WritesAfterDeleteAllInTheSameFrameSurvive) {
    prefs->setInt("old", 1);
    prefs->commit();
    prefs->setInt("gone with the wipe", 2);
    prefs->deleteAll();
    prefs->setInt("new", 3);
    prefs->setInt("old", 4);
    prefs->commit();
    prefs = reopen();
    EXPECT_FALSE(prefs->hasKey("gone with the wipe"));
    EXPECT_EQ(prefs->getInt("new"), 3);
    EXPECT_EQ(prefs->getInt("old"), 4);
}

TEST_F(PrefsStore, TheLastWriteOfAKeyInAFrameWins) {
    prefs->setInt("set then deleted", 1);
    prefs->deleteKey("set then deleted");
    prefs->setInt("deleted then set", 1);
    // Puts "deleted then set" on disk with 1, so that the next frame deletes and rewrites a stored
    // key and not just a pending one.
    prefs->commit();
    prefs->deleteKey("deleted then set");
    prefs->setInt("deleted then set", 2);
    prefs->setInt("twice", 1);
    prefs->setInt("twice", 2);
    prefs->commit();
    prefs = reopen();
    EXPECT_FALSE(prefs->hasKey("set then deleted"));
    EXPECT_EQ(prefs->getInt("deleted then set"), 2);
    EXPECT_EQ(prefs->getInt("twice"), 2);
}

TEST_F(PrefsStore, ClosingSavesWritesNotYetCommitted) {
    prefs->setInt("gold", 9);
    // There is no commit() here: destroying the old store inside reopen() has to save the value.
    prefs = reopen();
    EXPECT_EQ(prefs->getInt("gold"), 9);
}

// The last good copy costs fsyncs: none at the open, one copy some frames into a run that changed
// the store (or at its close), none for a run that changed nothing.
TEST_F(PrefsStore, TheLastGoodCopyIsWrittenAfterTheFirstChangeNotAtTheOpen) {
    const auto goodCopy = folder.path() / "prefs.good.db";
    EXPECT_FALSE(std::filesystem::exists(goodCopy)) << "nothing written at the first open";
    prefs->setInt("gold", 20);
    prefs->commit();
    EXPECT_FALSE(std::filesystem::exists(goodCopy)) << "not in the first frames";
    // Together with the commit above, this passes the number of commits the copy waits for.
    // Counting alone must not trigger it; the next commit that carries a change does.
    for (int frame = 0; frame < engine::Prefs::kCommitsBeforeGoodCopy; ++frame)
        prefs->commit();
    EXPECT_FALSE(std::filesystem::exists(goodCopy)) << "frames without a change copy nothing";
    prefs->setInt("gold", 21);
    prefs->commit();
    // Must stop the test when it fails, because last_write_time() throws for a missing file.
    ASSERT_TRUE(std::filesystem::exists(goodCopy));
    const auto written = std::filesystem::last_write_time(goodCopy);

    prefs = reopen();  // a run that only reads
    // The first reopen closes a run that had already written its copy, the second a run that only
    // read. Neither may touch the file, so its time stays the same.
    prefs = reopen();
    EXPECT_EQ(std::filesystem::last_write_time(goodCopy), written);
    prefs->setInt("gold", 22);
    prefs = reopen();  // closing a changed run writes the copy it kept at the open
    EXPECT_NE(std::filesystem::last_write_time(goodCopy), written);
}

TEST_F(PrefsStore, OpeningAnotherFolderSavesTheFirstOneAndReadsTheOther) {
    TempFolder other;
    prefs->setInt("first", 1);
    // Opening again on the same object must first save the pending write to the old folder and
    // then drop its values from memory.
    ASSERT_TRUE(prefs->open(other.str(), log));
    EXPECT_FALSE(prefs->hasKey("first"));
    EXPECT_EQ(prefs->path(), (other.path() / "prefs.db").string());
    // Goes back to the fixture's folder, which also closes the other one before its TempFolder is
    // destroyed.
    prefs = reopen();
    EXPECT_EQ(prefs->getInt("first"), 1);
}

TEST(Prefs, OpenCreatesMissingFoldersAndNamesItsFile) {
    TempFolder folder;
    engine::Log log;
    prefs_test::quiet(log);
    engine::Prefs prefs;
    // Two missing levels, so creating just the last folder would not be enough.
    const auto dataDir = folder.path() / "a" / "b";
    ASSERT_TRUE(prefs.open(dataDir.string(), log));
    EXPECT_EQ(prefs.path(), (dataDir / "prefs.db").string());
    EXPECT_TRUE(std::filesystem::exists(prefs.path()));
    EXPECT_EQ(complaints(log), "");
}

TEST(Prefs, WorksInMemoryAndSaysSoWhenNothingCanBeOpened) {
    TempFolder folder;
    // A regular file stands where a folder is needed, so "data" cannot be created below it,
    // whatever rights the test runs with.
    prefs_test::writeFile(folder.path() / "plain-file", "not a folder");
    engine::Log log;
    prefs_test::quiet(log);
    engine::Prefs prefs;
    EXPECT_FALSE(prefs.open((folder.path() / "plain-file" / "data").string(), log));
    EXPECT_TRUE(log.contains("in memory only"));
    // After a failed open() the store must still take writes and commits and give the values back
    // for this run.
    prefs.setInt("gold", 5);
    prefs.commit();
    EXPECT_EQ(prefs.getInt("gold"), 5);
}

// A store that was never opened acts as a plain in-memory one, and commit() has to cope with
// having no file.
TEST(Prefs, WorksInMemoryBeforeOpen) {
    engine::Prefs prefs;
    prefs.setString("name", "x");
    prefs.commit();
    EXPECT_EQ(prefs.getString("name"), "x");
    EXPECT_EQ(prefs.path(), "");
}

}  // namespace
