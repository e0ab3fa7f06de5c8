/*
 * Checks how marked-up text is split into coloured spans and how such spans are cut to a number of
 * visible characters. The table gives a string and the spans it must yield, with kBase as the
 * colour outside any tag. Markup that is not understood stays in the text as written. The last
 * test parses once and cuts fresh copies, since keepVisibleChars changes its argument.
 */
#include "engine/ui/rich_text_spans.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::TextSpan;

constexpr Color kBase{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
// The alpha byte 80 in the table's colour is hexadecimal for 128, hence 128 / 255.
constexpr Color kHalfBlue{0, 0, 1, 128 / 255.0f};

struct SpanCase {
    const char* name;
    const char* input;
    std::vector<TextSpan> expected;
};

// Names the case in test listings instead of a byte dump.
void PrintTo(const SpanCase& c, std::ostream* os) {
    *os << c.name;
}

class RichTextSpans : public ::testing::TestWithParam<SpanCase> {};

// Dropped tags do not split a span: bold a, italic b and sized c come out as one span, abc, in the
// base colour.
TEST_P(RichTextSpans, SplitsIntoColouredSpans) {
    const SpanCase& c = GetParam();
    EXPECT_EQ(engine::parseRichTextSpans(c.input, kBase), c.expected) << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextSpans,
    ::testing::Values(
        SpanCase{"plain", "侦探 sleuth", {{"侦探 sleuth", kBase}}}, SpanCase{"empty", "", {}},
        SpanCase{"coloured middle",
                 "找到<color=#ff0000>钥匙</color>了",
                 {{"找到", kBase}, {"钥匙", kRed}, {"了", kBase}}},
        SpanCase{"eight digit colour", "<color=#0000ff80>x</color>", {{"x", kHalfBlue}}},
        SpanCase{"quoted colour", "<color=\"#ff0000\">x</color>", {{"x", kRed}}},
        SpanCase{"nested",
                 "<color=#ff0000>a<color=#0000ff80>b</color>c</color>",
                 {{"a", kRed}, {"b", kHalfBlue}, {"c", kRed}}},
        SpanCase{"unclosed runs to the end", "a<color=#ff0000>bc", {{"a", kBase}, {"bc", kRed}}},
        SpanCase{"stray closing tag shows", "a</color>b", {{"a</color>b", kBase}}},
        SpanCase{
            "bad colour shows", "<color=#zz0000>a</color>", {{"<color=#zz0000>a</color>", kBase}}},
        SpanCase{"named colours are not read", "<color=red>a", {{"<color=red>a", kBase}}},
        SpanCase{"lone angle brackets", "1 < 2 > 0 <", {{"1 < 2 > 0 <", kBase}}},
        SpanCase{
            "bold, italic and size dropped", "<b>a</b><i>b</i><size=40>c</size>", {{"abc", kBase}}},
        SpanCase{"unknown tag shows", "<u>a</u>", {{"<u>a</u>", kBase}}}),
    [](const auto& param) {
        std::string n = param.param.name;
        // GoogleTest allows only letters, digits and underscores in these names.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(RichTextVisibleChars, CountsCharactersNotBytesAndSkipsTags) {
    auto spans = engine::parseRichTextSpans("侦探<color=#ff0000>找到</color>了", kBase);
    auto cut = spans;
    // Three characters take both from the first span and one from the red one, although each is
    // three bytes in UTF-8.
    engine::keepVisibleChars(cut, 3);
    EXPECT_EQ(cut, (std::vector<TextSpan>{{"侦探", kBase}, {"找", kRed}}));
    cut = spans;
    // Zero removes the spans themselves instead of leaving empty ones.
    engine::keepVisibleChars(cut, 0);
    EXPECT_TRUE(cut.empty());
    cut = spans;
    engine::keepVisibleChars(cut, -1);
    EXPECT_EQ(cut, spans);
    cut = spans;
    // A count beyond the five characters present changes nothing, as does -1 above.
    engine::keepVisibleChars(cut, 99);
    EXPECT_EQ(cut, spans);
}

}  // namespace
