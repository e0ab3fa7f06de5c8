/*
 * Checks the glyph table that a font component builds from a bitmap font description: texture
 * rectangles as fractions of the page, glyph boxes placed at the line top, and an empty table when
 * the description cannot be used. The table is built when the node is first enabled, so both tests
 * set m_data on a detached node, attach it and run one frame before looking.
 */
#include <gtest/gtest.h>

#include "game/data/my_font.h"
#include "game/register_components.h"
#include "support/test_game.h"

namespace {

TEST(MyFont, BuildsTheCharacterTableWithoutVerticalOffsets) {
    test_support::TestGame g(game::registerComponents);
    auto detached = g.world().createDetached("label");
    auto* font = detached->add<game::MyFont>();
    font->m_data = "fonts/digits";
    g.world().attach(std::move(detached), nullptr);
    g.frames(1);  // built when first enabled
    const auto& table = font->characterInfo;
    ASSERT_EQ(table.size(), 4u);
    // Glyph '0' of the fixture: x=0 y=0 16x24 xoffset=1 yoffset=4 xadvance=18 on a 64x32 page.
    EXPECT_EQ(table[0].index, 48);
    EXPECT_FLOAT_EQ(table[0].uv.x, 0);
    EXPECT_FLOAT_EQ(table[0].uv.y, 1);
    EXPECT_FLOAT_EQ(table[0].uv.w, 16.0f / 64);
    // The rectangle starts at the glyph's top edge, v = 1, and runs downwards, so its height is
    // negative: -24/32 = -0.75.
    EXPECT_FLOAT_EQ(table[0].uv.h, -24.0f / 32);
    EXPECT_FLOAT_EQ(table[0].vert.x, 1);
    EXPECT_FLOAT_EQ(table[0].vert.y, 0) << "the vertical offset is not used";
    EXPECT_FLOAT_EQ(table[0].vert.w, 16);
    EXPECT_EQ(table[0].advance, 18);
    // '-' sits at y=10 on the page: its texture top is 1 - 10/32.
    EXPECT_EQ(table[2].index, 45);
    EXPECT_FLOAT_EQ(table[2].uv.y, 1 - 10.0f / 32);
    EXPECT_FLOAT_EQ(table[2].vert.y, 0);
}

TEST(MyFont, AMissingOrBrokenDescriptionLeavesAnEmptyTable) {
    test_support::TestGame g(game::registerComponents);
    for (const char* data : {"fonts/absent", "Prefabs/test/panel"}) {
        auto detached = g.world().createDetached("label");
        auto* font = detached->add<game::MyFont>();
        font->m_data = data;
        g.world().attach(std::move(detached), nullptr);
        g.frames(1);
        EXPECT_TRUE(font->characterInfo.empty()) << data;
    }
}

}  // namespace
