/*
 * Feeds BMFont descriptions to parseBmFont and checks both the font and the log that come back.
 * Good input is read from data files, one in text and one in XML form, and has to give the same
 * font without a single log record. Bad input is written in the code, often as a known good header
 * and glyph with one faulty line after them. Input without a usable 'common' line or page picture
 * gives no font at all, while a faulty extra line costs only that line.
 */
#include "engine/render/bmfont.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace {

using engine::BmFont;

// A file that cannot be read is reported here by name and becomes an empty text. The caller then
// stops at its own ASSERT_TRUE(font), since an empty description does not load.
std::string fixture(const std::string& name) {
    auto text = engine::readFile(std::string(SLEUTH_TEST_DATA_DIR) + "/bmfont/" + name);
    EXPECT_TRUE(text) << name;
    return text.value_or("");
}

class BmFontFixtures : public ::testing::TestWithParam<const char*> {};

// Runs once for each data file against the same expected values, so a field that is read from one
// format but not from the other fails here.
TEST_P(BmFontFixtures, ReadsEveryPartOfTheDescription) {
    engine::Log log;
    log.setEcho(false);
    auto font = engine::parseBmFont(fixture(GetParam()), GetParam(), log);
    ASSERT_TRUE(font);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.records().empty()) << log.records().front().text;
    EXPECT_EQ(font->face, "Digits");
    EXPECT_EQ(font->size, 32);
    EXPECT_TRUE(font->unicode);
    EXPECT_EQ(font->padding[1], 2);
    EXPECT_EQ(font->padding[3], 4);
    EXPECT_EQ(font->lineHeight, 36);
    EXPECT_EQ(font->base, 28);
    EXPECT_EQ(font->scaleW, 64);
    EXPECT_EQ(font->scaleH, 32);
    EXPECT_EQ(font->pages, std::vector<std::string>{"digits_0.png"});
    ASSERT_EQ(font->glyphs.size(), 4u);
    std::vector<int> order;
    for (auto& g : font->glyphs)
        order.push_back(g.id);
    EXPECT_EQ(order, (std::vector<int>{48, 49, 45, 32}));  // file order, for character tables
    const auto* one = font->glyph('1');
    ASSERT_TRUE(one);
    EXPECT_EQ(one->x, 16);
    EXPECT_EQ(one->width, 12);
    EXPECT_EQ(one->xoffset, 3);
    EXPECT_EQ(one->xadvance, 18);
    EXPECT_EQ(font->glyph('9'), nullptr);
    // Kerning belongs to an ordered pair: '0' after '1' moves 2 closer, and the same two
    // characters the other way round are not moved.
    EXPECT_EQ(font->kerning('1', '0'), -2);
    EXPECT_EQ(font->kerning('0', '1'), 0);
}

INSTANTIATE_TEST_SUITE_P(TextAndXml, BmFontFixtures, ::testing::Values("digits.fnt", "digits.xml"));

// The dash is placed at (2, 16). With the flag set, only dest.y falls to 0: x stays 2 and the
// source still starts at y 10, so the same part of the page is drawn.
TEST(BmFontGlyphQuad, VerticalOffsetIsDroppedWhenAsked) {
    engine::Log log;
    auto font = engine::parseBmFont(fixture("digits.fnt"), "digits", log);
    ASSERT_TRUE(font);
    const auto* dash = font->glyph('-');
    ASSERT_TRUE(dash);
    auto placed = engine::glyphQuad(*dash, false);
    EXPECT_FLOAT_EQ(placed.dest.x, 2);
    EXPECT_FLOAT_EQ(placed.dest.y, 16);
    EXPECT_FLOAT_EQ(placed.dest.w, 14);
    EXPECT_FLOAT_EQ(placed.dest.h, 4);
    EXPECT_FLOAT_EQ(placed.source.x, 28);
    EXPECT_FLOAT_EQ(placed.source.y, 10);
    auto top = engine::glyphQuad(*dash, true);
    EXPECT_FLOAT_EQ(top.dest.y, 0);
    EXPECT_FLOAT_EQ(top.dest.x, 2);
    EXPECT_FLOAT_EQ(top.source.y, 10);
}

const char* const kHeader =
    "info face=\"T\" size=16\ncommon lineHeight=20 base=16 scaleW=32 scaleH=32 pages=1\n"
    "page id=0 file=\"t.png\"\n";

// `glyphs` is compared only when a font comes back, so its 0 in the cases that do not load is
// never looked at.
struct BadCase {
    const char* name;
    std::string text;
    bool loads;
    std::size_t glyphs;
    const char* diagnostic;
};

// Names the case in test listings instead of a byte dump.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class BmFontBadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(BmFontBadInput, ReportsAndGoesOn) {
    const auto& c = GetParam();
    engine::Log log;
    log.setEcho(false);
    auto font = engine::parseBmFont(c.text, "bad.fnt", log);
    EXPECT_EQ(bool(font), c.loads);
    if (font) {
        EXPECT_EQ(font->glyphs.size(), c.glyphs);
    }
    EXPECT_TRUE(log.contains(c.diagnostic))
        << (log.records().empty() ? "no diagnostic" : log.records()[0].text);
    EXPECT_TRUE(log.contains("bad.fnt"));
}

std::string withGlyph(const std::string& line) {
    return kHeader + std::string("char id=65 x=0 y=0 width=8 height=8 xadvance=9 page=0\n") + line;
}

// In glyph_outside_page, x 30 plus width 8 ends at 38 on a page 32 wide. In duplicate_id the count
// stays 1 because the second 65 adds no glyph. no_glyphs still loads, but the log has to mention
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BmFontBadInput,
    ::testing::Values(
        BadCase{"empty", "", false, 0, "no 'common' line"},
        BadCase{"garbage", "\x01\x02 hello\nworld", false, 0, "no 'common' line"},
        BadCase{"binary", "BMF\x03\x01\x00", false, 0, "binary"},
        BadCase{"broken_xml", "<font><info face=\"x\"", false, 0, "font not loaded"},
        BadCase{"no_page", "common lineHeight=20 base=16 scaleW=32 scaleH=32 pages=1\n", false, 0,
                "no page picture"},
        BadCase{"bad_line_height", "common lineHeight=abc scaleW=32 scaleH=32\npage id=0 file=a",
                false, 0, "bad number 'abc'"},
        BadCase{"huge_page", "common lineHeight=20 scaleW=99999 scaleH=32\npage id=0 file=a", false,
                0, "scaleW/scaleH out of range"},
        BadCase{"glyph_outside_page", withGlyph("char id=66 x=30 y=0 width=8 height=8 page=0"),
                true, 1, "rectangle outside the page"},
        BadCase{"negative_size", withGlyph("char id=66 x=0 y=0 width=-8 height=8 page=0"), true, 1,
                "rectangle outside the page"},
        BadCase{"unknown_page", withGlyph("char id=66 x=0 y=0 width=8 height=8 page=3"), true, 1,
                "unknown page 3"},
        BadCase{"duplicate_id", withGlyph("char id=65 x=8 y=0 width=8 height=8 page=0"), true, 1,
                "defined twice"},
        BadCase{"number_too_big", withGlyph("char id=66 x=0 y=0 width=8 xadvance=99999999999"),
                true, 1, "bad number '99999999999'"},
        BadCase{"not_a_code_point", withGlyph("char id=2000000 x=0 y=0 width=8 height=8"), true, 1,
                "not a code point"},
        BadCase{"glyph_without_id", withGlyph("char x=0 y=0 width=8 height=8"), true, 1,
                "glyph without an id"},
        BadCase{"page_id_out_of_range", withGlyph("page id=999 file=\"x.png\""), true, 1,
                "page id out of range"},
        BadCase{"unknown_line", withGlyph("sparkle amount=3"), true, 1, "unknown line 'sparkle'"},
        BadCase{"no_glyphs", kHeader, true, 0, "no usable glyph"}),
    [](const auto& param) { return std::string(param.param.name); });

// None of the ids x0 to x499 is a number, so one record for each line would make 500. The log has
// to stay below 20 records and say that there was more, and the font still loads.
TEST(BmFontBadInput, DiagnosticsOfADamagedFileAreBounded) {
    std::string text = kHeader;
    for (int i = 0; i < 500; ++i)
        text += "char id=x" + std::to_string(i) + "\n";
    engine::Log log;
    log.setEcho(false);
    auto font = engine::parseBmFont(text, "noisy.fnt", log);
    ASSERT_TRUE(font);
    EXPECT_LT(log.records().size(), 20u);
    EXPECT_TRUE(log.contains("more problems"));
}

TEST(BmFontBadInput, ReportsTheLineOfTheProblem) {
    engine::Log log;
    log.setEcho(false);
    engine::parseBmFont(withGlyph("char id=66 x=0 y=0 width=8 height=8 page=7"), "lines.fnt", log);
    EXPECT_TRUE(log.contains("lines.fnt line 5"));
}

}  // namespace
