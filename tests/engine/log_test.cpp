/*
 * Checks that the log keeps its records for assertions, escapes text from outside, folds repeated
 * lines and holds its file under a size cap. The file tests write to a temporary folder and read
 * the result back, mostly comparing it whole, so an extra or missing line fails them. Echo is off
 * throughout to keep the test output readable.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/log_escape.h"
#include "engine/resources/resources.h"
#include "support/temp_dir.h"

namespace {

// Moves on by one character after a match, so overlapping matches count: "aa" is found twice in
// "aaa".
std::size_t occurrences(const std::string& text, const std::string& fragment) {
    std::size_t n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

TEST(Log, KeepsRecordsForAssertions) {
    engine::Log log;
    log.setEcho(false);
    // The pieces are joined with no separator, so the space before 42 has to be part of the text.
    // The search then spans both pieces.
    log.warn("missing template ", 42);
    EXPECT_TRUE(log.contains("template 42"));
    EXPECT_EQ(log.count("missing"), 1u);
}

TEST(LogEscape, OutsideTextCannotBreakOrForgeALine) {
    struct Case {
        std::string raw;
        std::string logged;
    };
    const Case cases[] = {
        {"plain text 1.5", "plain text 1.5"},
        {"2\n[error] forged", "2\\n[error] forged"},
        {"a\r\nb\tc", "a\\r\\nb\\tc"},
        {std::string("nul\0bell\a", 9), "nul\\x00bell\\x07"},
        {"\x1b[2Jcleared\x7f", "\\x1b[2Jcleared\\x7f"},
        {"物品名 アイテム 物品", "物品名 アイテム 物品"},
        {"\xc2\x85" "next-line", "\\u{0085}next-line"},
        {"rtl \xe2\x80\xae" "evil", "rtl \\u{202e}evil"},
        {"sep\xe2\x80\xa8" "here", "sep\\u{2028}here"},
        {"bad \xff\xfe utf8", "bad \\xff\\xfe utf8"},
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"cut \xe4\xb8", "cut \\xe4\\xb8"},
        {"backslash C:\\data", "backslash C:\\data"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::escapeLogText(c.raw, 1000), c.logged) << c.logged;
}

TEST(LogEscape, LongLinesAreCutOnACharacterBoundary) {
    std::string chinese;
    for (int i = 0; i < 100; ++i)
        chinese += "中";  // 3 bytes each
    // Byte 31 falls inside the eleventh character, so the cut moves back to 30 bytes and 270 of
    // the 300 remain.
    std::string cut = engine::escapeLogText(chinese, 31);
    EXPECT_EQ(cut, std::string(chinese, 0, 30) + "... (270 more bytes)");
    // The limit applies to the escaped text, where each newline takes two characters: two fit in
    // 5, a third would need 6. The remainder is counted in raw bytes, 20 - 2 = 18.
    EXPECT_EQ(engine::escapeLogText(std::string(20, '\n'), 5), "\\n\\n... (18 more bytes)");
}

TEST(Log, EveryLineWrittenIsEscaped) {
    test_support::TempFolder dir;
    {
        engine::Log log;
        log.setEcho(false);
        ASSERT_TRUE(log.openFile(dir.file("sleuth.log")));
        log.warn("remote switch: the answer is not a number: \"", "1\n[error] fake\r", "\"");
        // The kept record is escaped too, so assertions have to search for the escaped form.
        EXPECT_TRUE(log.contains("1\\n[error] fake\\r"));
    }
    auto text = engine::readFile(dir.file("sleuth.log")).value_or("");
    EXPECT_EQ(text,
              "[warning] remote switch: the answer is not a number: \"1\\n[error] fake\\r\"\n");
}

TEST(Log, ARepeatedLineIsWrittenOnceWithItsCount) {
    test_support::TempFolder dir;
    {
        engine::Log log;
        log.setEcho(false);
        ASSERT_TRUE(log.openFile(dir.file("sleuth.log")));
        // One line written plus 57 repeats makes the 58 calls.
        for (int i = 0; i < 58; ++i)
            log.warn("all 32 audio channels are busy");
        log.info("scene loaded: home");
        log.info("scene loaded: home");
        log.error("scene loaded: home");  // another level is another line
        // No later line ends this run, so its count is due when the log closes. The file is
        // therefore read after the inner scope.
        for (int i = 0; i < 3; ++i)
            log.warn("tail");
        EXPECT_EQ(log.count("busy"), 58u) << "assertions still see every diagnostic";
    }
    auto text = engine::readFile(dir.file("sleuth.log")).value_or("");
    EXPECT_EQ(text,
              "[warning] all 32 audio channels are busy\n"
              "[warning] all 32 audio channels are busy (repeated 57 more times)\n"
              "[info] scene loaded: home\n"
              "[info] scene loaded: home (repeated 1 more time)\n"
              "[error] scene loaded: home\n"
              "[warning] tail\n"
              "[warning] tail (repeated 2 more times)\n");
}

TEST(Log, TheFileStaysUnderItsCapAcrossRunsWithOnePreviousFile) {
    test_support::TempFolder dir;
    const std::string file = dir.file("sleuth.log");
    constexpr std::uintmax_t cap = 2000;
    for (int run = 0; run < 5; ++run) {
        engine::Log log;
        log.setEcho(false);
        ASSERT_TRUE(log.openFile(file, cap));
        // These lines take 20 or 21 bytes each, 2090 in a run, so even the first run passes the
        // cap of 2000 and has to move the file aside.
        for (int i = 0; i < 100; ++i)
            log.info("run ", run, " line ", i);
        EXPECT_LE(std::filesystem::file_size(file), cap);
        // file_size throws when the file does not exist, so this also demands that a previous file
        // is there.
        EXPECT_LE(std::filesystem::file_size(file + ".1"), cap);
    }
    auto current = engine::readFile(file).value_or("");
    EXPECT_NE(current.find("run 4 line 99\n"), std::string::npos);
    // The last line must be in just one of the two files, neither lost nor doubled by a move.
    EXPECT_EQ(occurrences(current + engine::readFile(file + ".1").value_or(""), "run 4 line 99"),
              1u);
    EXPECT_FALSE(std::filesystem::exists(file + ".2"));
}

TEST(Log, AFileAlreadyOverItsCapIsMovedAsideWhenOpened) {
    test_support::TempFolder dir;
    const std::string file = dir.file("sleuth.log");
    test_support::writeFile(file, std::string(5000, 'x') + "\n");
    engine::Log log;
    log.setEcho(false);
    ASSERT_TRUE(log.openFile(file, 1000));
    log.info("fresh");
    EXPECT_EQ(engine::readFile(file).value_or(""), "[info] fresh\n");
    // The old file is moved whole, 5000 characters and a newline, although it is over the cap
    // itself.
    EXPECT_EQ(std::filesystem::file_size(file + ".1"), 5001u);
}

}  // namespace
