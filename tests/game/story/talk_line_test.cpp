/*
 * Checks, from tables of cases, how many characters of a talk line count towards its typing time
 * and how a raw "code|text" entry is split or refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/story/talk_line.h"

namespace {

// Counts pieces, not bytes: 50 times a three-byte character makes a string of 150 bytes.
std::string repeat(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

const std::string kOpen = "<color=#c0392b>", kClose = "</color>";  // 15 + 8 = 23 characters

TEST(TypingTime, CountsCharactersLessMarkupAndLongLineCredit) {
    struct Case {
        const char* what;
        std::string text;
        int characters;
    };
    // The expected values follow two steps: markup takes 22 off, then a count still above 50 loses
    // 5. With markup, 72 gives 50 and stays, while 73 gives 51 and then 46. "<color=#fff>x" has 13
    // characters, so the result stops at 0.
    const Case cases[] = {
        {"empty", "", 0},
        {"49 plain", repeat("a", 49), 49},
        {"50 plain", repeat("a", 50), 50},
        {"51 plain", repeat("a", 51), 46},
        {"50 CJK (3 bytes each)", repeat("暴", 50), 50},
        {"51 Japanese", repeat("の", 51), 46},
        {"60 with markup", kOpen + repeat("a", 37) + kClose, 38},
        {"80 with markup", kOpen + repeat("字", 57) + kClose, 53},
        {"72 with markup", kOpen + repeat("a", 49) + kClose, 50},
        {"73 with markup", kOpen + repeat("a", 50) + kClose, 46},
        {"short with markup", kOpen + "hi" + kClose, 3},
        {"markup alone is never negative", "<color=#fff>x", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::typingCharacters(c.text), c.characters) << c.what;
}

TEST(TalkLineFormat, SplitsCodeAndTextOrRefusesTheEntry) {
    struct Case {
        const char* entry;
        bool ok;
        int speaker;
        const char* text;
    };
    // Spaces and a leading zero around the code are accepted, a second bar ends the text, and an
    // empty text is still a line. A code that is missing, not a number or too large for an int
    // refuses the entry.
    const Case cases[] = {
        {"3|Hello", true, 3, "Hello"},
        {"08|旁白", true, 8, "旁白"},
        {"2|a|ignored", true, 2, "a"},
        {" 4 |spaced code", true, 4, "spaced code"},
        {"5|", true, 5, ""},
        {"no bar at all", false, 0, ""},
        {"x|not a number", false, 0, ""},
        {"|no code", false, 0, ""},
        {"99999999999|too large", false, 0, ""},
    };
    for (const Case& c : cases) {
        auto line = game::parseTalkLine(c.entry);
        ASSERT_EQ(line.has_value(), c.ok) << c.entry;
        // A refused entry has no fields to compare.
        if (!line) continue;
        EXPECT_EQ(line->speaker, c.speaker) << c.entry;
        EXPECT_EQ(line->text, c.text) << c.entry;
    }
}

}  // namespace
