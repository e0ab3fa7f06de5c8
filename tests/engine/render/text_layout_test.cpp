/*
 * Checks line breaking, alignment, partial reveal and caret placement of laid-out text without a
 * real font. Coloured spans go into layoutText with a measuring function and come back as lines
 * made of runs, each with its own x and colour. Because tenEach makes every character 10 wide,
 * each expected position can be worked out by counting characters. The last test covers
 * decodeUtf8, which turns bytes into code points one call at a time.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"

namespace {

using namespace engine;

// Every character is 10 units wide.
float tenEach(std::string_view s) {
    return 10.0f * float(utf8Length(std::string(s)));
}

// Joins the runs of each line, so a test of the breaks does not depend on how colours split the
// line.
std::vector<std::string> lineTexts(const TextBlock& block) {
    std::vector<std::string> out;
    for (const auto& l : block.lines) {
        std::string s;
        for (const auto& r : l.runs)
            s += r.text;
        out.push_back(s);
    }
    return out;
}

// A `wrap` of 0 means no limit, so such a text breaks only at its newlines.
TextBlock lay(const std::string& text, float wrap, HAlign align = HAlign::Left) {
    TextLayoutOptions o;
    o.wrapWidth = wrap;
    o.lineHeight = 12;
    o.align = align;
    return layoutText({{text, Color::white()}}, o, tenEach);
}

struct WrapCase {
    const char* name;
    const char* text;
    float wrap;
    std::vector<std::string> lines;
};

// Names the case in test listings instead of a byte dump.
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class TextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, BreaksLines) {
    const auto& c = GetParam();
    EXPECT_EQ(lineTexts(lay(c.text, c.wrap)), c.lines) << c.text;
}

// A line may fill the width exactly: "the quick " is 10 characters, 100 wide, and keeps its space.
// In "一二三。四" the 三 would fit into 30, but 。 may not start a line, so both move down together. In
// the same way 「 may not end a line and goes with 三.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrap,
    ::testing::Values(
        WrapCase{"cjk_between_any_characters", "一二三四五六七", 35, {"一二三", "四五六", "七"}},
        WrapCase{"kana_too", "ひらがなカタ", 40, {"ひらがな", "カタ"}},
        WrapCase{"latin_at_spaces", "the quick brown fox", 100, {"the quick ", "brown fox"}},
        WrapCase{"closing_punctuation_stays_with_its_word", "一二三。四", 30, {"一二", "三。四"}},
        WrapCase{"opening_punctuation_stays_with_the_next", "一二「三", 30, {"一二", "「三"}},
        WrapCase{"long_word_breaks_inside", "abcdefghij", 45, {"abcd", "efgh", "ij"}},
        WrapCase{"mixed_scripts", "侦探 Sleuth", 60, {"侦探 ", "Sleuth"}},
        WrapCase{"newline_always_breaks", "ab\ncd", 0, {"ab", "cd"}},
        WrapCase{"empty_line_kept", "ab\n\ncd", 0, {"ab", "", "cd"}},
        WrapCase{"no_wrap_width_one_line", "the quick brown fox", 0, {"the quick brown fox"}},
        WrapCase{"empty_text_one_line", "", 50, {""}}),
    [](const auto& param) { return std::string(param.param.name); });

// If the space counted, the first line and the block would be 30 wide, and "cd" would move right
// to x 10.
TEST(TextLayout, TrailingSpacesDoNotCountForAlignment) {
    TextBlock b = lay("ab cd", 30, HAlign::Right);
    ASSERT_EQ(b.lines.size(), 2u);
    EXPECT_FLOAT_EQ(b.width, 20);
    EXPECT_FLOAT_EQ(b.lines[0].width, 20);  // "ab " is 30 wide with its space
    EXPECT_FLOAT_EQ(b.lines[0].runs[0].x, 0);
    EXPECT_FLOAT_EQ(b.lines[1].runs[0].x, 0);
}

// With no wrap width, the widest line sets the block at 40. "ab" is 20 wide, which leaves 10 on
// its left when centred and 20 when set to the right.
TEST(TextLayout, AlignsLinesWithinTheWidestLine) {
    TextBlock centred = lay("abcd\nab", 0, HAlign::Center);
    EXPECT_FLOAT_EQ(centred.width, 40);
    EXPECT_FLOAT_EQ(centred.height, 24);
    EXPECT_FLOAT_EQ(centred.lines[1].runs[0].x, 10);
    EXPECT_FLOAT_EQ(centred.lines[1].top, 12);
    TextBlock right = lay("abcd\nab", 0, HAlign::Right);
    EXPECT_FLOAT_EQ(right.lines[1].runs[0].x, 20);
}

// "abcd" is one word although its colour changes in the middle. The second span is cut at the line
// break instead, into "cd " and "ef".
TEST(TextLayout, KeepsColoursAsRunsAndDoesNotBreakAWordAtAColourChange) {
    TextLayoutOptions o;
    o.wrapWidth = 50;
    o.lineHeight = 10;
    Color red{1, 0, 0, 1};
    TextBlock b = layoutText({{"ab", Color::white()}, {"cd ef", red}}, o, tenEach);
    ASSERT_EQ(lineTexts(b), (std::vector<std::string>{"abcd ", "ef"}));
    ASSERT_EQ(b.lines[0].runs.size(), 2u);
    EXPECT_EQ(b.lines[0].runs[1].color, red);
    EXPECT_FLOAT_EQ(b.lines[0].runs[1].x, 20);
}

TEST(TextLayout, RevealingPartKeepsTheBlockWhereTheWholeTextIs) {
    TextBlock whole = lay("abcd\nefgh", 0, HAlign::Center);
    TextBlock part = whole;
    revealChars(part, 6, tenEach);  // "abcd", the line break, "e"
    EXPECT_EQ(lineTexts(part), (std::vector<std::string>{"abcd", "e"}));
    EXPECT_FLOAT_EQ(part.width, whole.width);
    EXPECT_FLOAT_EQ(part.height, whole.height);
    // "e" stays at x 0, where the full line "efgh" put it, so the caret is at 10. Centring "e"
    // again would put it at 15 and make the text jump during the reveal.
    Vec2 caret = caretPosition(part, HAlign::Center);
    EXPECT_FLOAT_EQ(caret.x, 10);
    EXPECT_FLOAT_EQ(caret.y, 12);
    revealChars(part, 0, tenEach);
    EXPECT_EQ(lineTexts(part), (std::vector<std::string>{"", ""}));
}

TEST(TextLayout, CaretOfAnEmptyTextFollowsTheAlignment) {
    TextBlock b = lay("", 100, HAlign::Left);
    EXPECT_FLOAT_EQ(caretPosition(b, HAlign::Left).x, 0);
    EXPECT_FLOAT_EQ(b.height, 12);
}

TEST(Utf8Decode, BadBytesBecomeReplacementCharacters) {
    std::string s = "a\xE4\xBE\xA6\xFF\xE4";  // a, 侦, a stray byte, a cut sequence
    std::size_t i = 0;
    std::vector<char32_t> got;
    // decodeUtf8 moves `i` forward itself, by at least one byte even for a bad one; otherwise this
    // loop would not end.
    while (i < s.size())
        got.push_back(decodeUtf8(s, i));
    EXPECT_EQ(got, (std::vector<char32_t>{U'a', U'侦', 0xFFFD, 0xFFFD}));
}

}  // namespace
