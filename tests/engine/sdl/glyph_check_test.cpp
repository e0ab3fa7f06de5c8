/*
 * Runs missingGlyphs against a real font: one test checks what it lists, the other how it fails on
 * a font path that does not exist.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/font_locator.h"
#include "engine/sdl/glyph_check.h"

namespace {

TEST(GlyphCheck, FindsEachCharacterTheFontCannotDrawOnceAtItsFirstUse) {
    engine::Log log;
    log.setEcho(false);
    std::string font = engine::locateDefaultFont(engine::FontSearch{}, log);
    if (font.empty()) GTEST_SKIP() << "no TrueType font installed";
    std::string error;
    // U+E000 is a private-use character no text font draws; line breaks are not characters to draw.
    auto missing = engine::sdl::missingGlyphs(
        font, {"Key\n", "\xee\x80\x80 twice \xee\x80\x80", "again \xee\x80\x80"}, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].character, U'\uE000');
    // The character occurs three times in the second and third texts but is listed once; firstText
    // counts from zero, so 1 is the second text.
    EXPECT_EQ(missing[0].firstText, 1u);
}

TEST(GlyphCheck, SaysWhyAFontCannotBeOpened) {
    std::string error;
    auto missing = engine::sdl::missingGlyphs("/nonexistent/font.ttf", {"abc"}, error);
    EXPECT_TRUE(missing.empty());
    EXPECT_NE(error, "");
}

}  // namespace
