#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/sdl/sdl_libraries.h"
#include "engine/sdl/software_target.h"
#include "engine/sdl/surface.h"
#include "game/data/my_font.h"
#include "tests/engine/render/scene_fixture.h"

namespace {

// The digits font of the test data in a content folder, with a white page picture.
struct FontScene : render_test::SceneFixture {
    FontScene() : libraries(log, false), target(1334, 750, resources, log, {}) {
        std::filesystem::create_directories(content.file("fonts"));
        std::filesystem::copy_file(std::string(SLEUTH_TEST_DATA_DIR) + "/bmfont/digits.fnt",
                                   content.file("fonts/digits.fnt"));
        engine::sdl::SurfacePtr page = engine::sdl::makeRgbaSurface(64, 32);
        SDL_FillRect(page.get(), nullptr, SDL_MapRGBA(page->format, 255, 255, 255, 255));
        std::string error;
        EXPECT_TRUE(engine::sdl::savePng(page.get(), content.file("fonts/digits_0.png"), error));
    }
    // The first row with ink in a window-pixel box, or -1.
    int firstInkRow(int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (target.pixel(x, y).r > 128) return y;
        return -1;
    }
    engine::sdl::SdlLibraries libraries;
    engine::sdl::SoftwareTarget target;
};

// The font file places '-' 16 pixels below the line top; the run-time font's table starts every
// glyph at the line top. A text naming the run-time font shows the table's placement, so the
// table is what it is drawn with.
TEST(MyFontDrawing, TextsNamingTheFontAreDrawnWithItsCharacterTable) {
    FontScene s;
    engine::Node* c = s.canvas();
    engine::Node* holder = s.world.createNode("font", c);
    auto* font = holder->add<game::MyFont>();
    font->m_myFont = "digits_run";
    font->m_data = "fonts/digits";
    auto label = [&](const char* name, float x, const char* fontName) {
        auto* t = s.text(c, name, {x, 0, 200, 100}, "-", 32)->get<engine::Text>();
        t->font = fontName;
        t->align = "left";
        t->valign = "top";
    };
    label("fromFile", -300, "fonts/digits");
    label("fromTable", 300, "digits_run");
    s.world.step(1.0f / 30);  // the font is built when first enabled
    ASSERT_FALSE(font->characterInfo.empty());
    s.target.draw(s.world);
    EXPECT_FALSE(s.log.contains("not found"));
    // The rects' top edges are window row 325; their left edges x = 267 and x = 867.
    EXPECT_EQ(s.firstInkRow(260, 460, 300, 450), 341);
    EXPECT_EQ(s.firstInkRow(860, 1060, 300, 450), 325);
}

TEST(MyFontDrawing, WithoutAFontNameNothingIsRegistered) {
    FontScene s;
    auto* font = s.world.createNode("font")->add<game::MyFont>();
    font->m_data = "fonts/digits";
    s.world.step(1.0f / 30);
    EXPECT_FALSE(font->characterInfo.empty());
    EXPECT_EQ(s.resources.runtimeFont(""), nullptr);
}

}  // namespace
