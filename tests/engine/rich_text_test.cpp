/*
 * Checks how rich text is counted, cut and split into tokens. Tags take no part in the count of
 * visible characters, but anything that is not a valid tag is ordinary text and counts in full.
 * Cutting works with the same count and has to give a text whose tags are closed again.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

namespace {

struct LengthCase {
    const char* text;
    int length;
};

class RichTextLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(RichTextLength, CountsOnlyWhatShows) {
    EXPECT_EQ(engine::richTextLength(GetParam().text), GetParam().length) << GetParam().text;
}

// "<color=#zz>" is not accepted as a tag, so its 11 characters and the x make 12. An accepted tag
// that is never closed still counts as nothing. The last literal is in two pieces because the b
// would otherwise be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    RichText, RichTextLength,
    ::testing::Values(LengthCase{"", 0}, LengthCase{"abc", 3}, LengthCase{"线索", 2},
                      LengthCase{"<color=#ff0000>红色</color>字", 3},
                      LengthCase{"<b><i>x</i></b><size=30>yz</size>", 3},
                      LengthCase{"<color=red>a</color>", 1},
                      LengthCase{"a < b > c", 9},      // not a tag
                      LengthCase{"<color=#zz>x", 12},  // bad colour: plain text
                      LengthCase{"</color>x", 9},      // nothing open to close
                      LengthCase{"<b>unclosed", 8},
                      LengthCase{"\xE4\xBD", 2},  // a cut character: two bytes
                      LengthCase{"a\xFF"
                                 "b",
                                 3}));

struct PrefixCase {
    const char* text;
    int visible;
    const char* expected;
};

class RichTextPrefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(RichTextPrefix, ClosesWhatIsOpenAndOpensNothingPastTheCut) {
    const auto& c = GetParam();
    EXPECT_EQ(engine::richTextPrefix(c.text, c.visible), c.expected) << c.text << " @" << c.visible;
}

// A count of -1 keeps the whole text and still closes what is open. At 0 not even the opening tag
// remains, and "ab" ends before the colour that would start after it. The cut sequence at the end
// of the last text is past the limit and goes away.
INSTANTIATE_TEST_SUITE_P(
    RichText, RichTextPrefix,
    ::testing::Values(
        PrefixCase{"你好世界", 2, "你好"}, PrefixCase{"你好", 5, "你好"},
        PrefixCase{"<color=#ff0000>红色</color>字", 0, ""},
        PrefixCase{"<color=#ff0000>红色</color>字", 1, "<color=#ff0000>红</color>"},
        PrefixCase{"<color=#ff0000>红色</color>字", 2, "<color=#ff0000>红色</color>"},
        PrefixCase{"<color=#ff0000>红色</color>字", 3, "<color=#ff0000>红色</color>字"},
        PrefixCase{"ab<color=#00ff00>cd</color>", 2, "ab"},
        PrefixCase{"<b>a<i>bc</i></b>", 2, "<b>a<i>b</i></b>"},
        PrefixCase{"<b>a<i>b</b>c", 2, "<b>a<i>b</b>"},  // </b> closes the <i> in it too
        PrefixCase{"<b>unclosed", -1, "<b>unclosed</b>"}, PrefixCase{"a < b", 3, "a <"},
        PrefixCase{"\xE4\xBD\xA0\xE5", 1, "\xE4\xBD\xA0"}));

// The value is what follows the equals sign, while the source of a text token is the text itself.
TEST(RichText, TokensKeepTagNamesAndValues) {
    auto tokens = engine::tokenizeRichText("<color=#123456>x</color>");
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0].kind, engine::RichTextToken::Kind::Open);
    EXPECT_EQ(tokens[0].name, "color");
    EXPECT_EQ(tokens[0].value, "#123456");
    EXPECT_EQ(tokens[1].source, "x");
    EXPECT_EQ(tokens[2].kind, engine::RichTextToken::Kind::Close);
}

}  // namespace
