/*
 * Draws small scenes into memory with SoftwareTarget and reads pixels back to check placement,
 * blending, clipping, text and the handling of bad content. Drawn holds the libraries and the
 * target; a test builds nodes, calls draw, then samples points with at or counts pixels with ink.
 * Node positions are centres in canvas units, with the origin in the middle and y up, while pixels
 * count from the top left; a letterbox maps one to the other. At the default 1334 x 750 one unit
 * is one pixel. The last test calls outlineRing directly.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/render/font_locator.h"
#include "engine/sdl/outline_ring.h"
#include "engine/sdl/sdl_libraries.h"
#include "engine/sdl/software_target.h"
#include "engine/ui/outline.h"
#include "tests/engine/render/scene_fixture.h"

namespace {

using namespace engine;
using render_test::SceneFixture;

// A scene drawn into memory at a chosen output size.
struct Drawn : SceneFixture {
    explicit Drawn(int w = 1334, int h = 750, sdl::RendererOptions options = {})
        : libraries(log, false), target(w, h, resources, log, std::move(options)) {}

    void draw() { target.draw(world); }
    SDL_Color at(Vec2 canvasPoint) const {
        Letterbox box = letterbox();
        Vec2 p = box.toWindow(canvasPoint);
        // Truncation picks the pixel that contains the point. At the default size canvas (0, 0) is
        // pixel (667, 375).
        return target.pixel(int(p.x), int(p.y));
    }
    Letterbox letterbox() const {
        return {float(target.width()), float(target.height()), 1334, 750};
    }
    // Pixels of a canvas-unit area (bottom-left corner, size) that are not the background.
    int ink(Rect area, SDL_Color background = {0, 0, 0, 255}) const {
        Letterbox box = letterbox();
        // Canvas y points up and rows run down, so the area's top edge, y + h, gives the first
        // row. At the default size {-450, -50, 300, 100} covers columns 217 to 516 and rows 325 to
        // 424.
        Vec2 a = box.toWindow({area.x, area.y + area.h}),
             b = box.toWindow({area.x + area.w, area.y});
        int n = 0;
        for (int y = int(a.y); y < int(b.y); ++y)
            for (int x = int(a.x); x < int(b.x); ++x) {
                SDL_Color c = target.pixel(x, y);
                // The three channel differences are added and a pixel counts only above 60, so
                // faint antialiased edges are left out.
                n += std::abs(c.r - background.r) + std::abs(c.g - background.g) +
                         std::abs(c.b - background.b) >
                     60;
            }
        return n;
    }

    // Declared before target, so the libraries are set up before the target is built and outlive
    // it on destruction.
    sdl::SdlLibraries libraries;
    sdl::SoftwareTarget target;
};

::testing::AssertionResult near(SDL_Color c, int r, int g, int b, int tolerance = 6) {
    // The tolerance applies to each colour channel on its own and includes its limit; alpha is not
    // compared.
    if (std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
        std::abs(c.b - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel is (" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << "), expected ("
           << r << ", " << g << ", " << b << ")";
}

struct OutputSize {
    int width, height;
};

// Names the case in test listings instead of a byte dump.
void PrintTo(const OutputSize& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class RectPlacement : public ::testing::TestWithParam<OutputSize> {};

TEST_P(RectPlacement, AColouredRectLandsWhereItsRectSaysAndBarsStayEmpty) {
    Drawn d(GetParam().width, GetParam().height);
    Node* c = d.canvas();
    // The blue canvas tells an empty spot on the canvas from the black bars outside it.
    c->add<Image>()->color = {0, 0, 1, 1};
    d.rect(c, "red", {300, 100, 200, 100}, {1, 0, 0, 1});
    d.draw();
    ASSERT_TRUE(d.target.ok());

    float s = d.letterbox().scale();
    // Dividing by the scale turns output pixels into canvas units: at 667 x 375 the scale is 0.5,
    // so 3 pixels are 6 units. The margin keeps the samples clear of rounding at the edges.
    float in = 3 / s, out = 3 / s;  // three output pixels inside or outside an edge
    EXPECT_TRUE(near(d.at({300, 100}), 255, 0, 0));
    EXPECT_TRUE(near(d.at({200 + in, 50 + in}), 255, 0, 0));
    EXPECT_TRUE(near(d.at({400 - in, 150 - in}), 255, 0, 0));
    EXPECT_TRUE(near(d.at({200 - out, 100}), 0, 0, 255));
    EXPECT_TRUE(near(d.at({400 + out, 100}), 0, 0, 255));
    EXPECT_TRUE(near(d.at({300, 150 + out}), 0, 0, 255));
    EXPECT_TRUE(near(d.at({300, 50 - out}), 0, 0, 255));
    // Outside the letterboxed canvas: the bars.
    Vec2 o = d.letterbox().offset();
    // Bars appear only where the output's shape differs from the canvas: 1000 x 1000 leaves about
    // 219 rows above and below, 1600 x 600 about 266 columns at each side. The other two sizes
    // leave none, so both checks are skipped.
    if (o.y >= 2) {
        EXPECT_TRUE(near(d.target.pixel(d.target.width() / 2, 1), 0, 0, 0));
    }
    if (o.x >= 2) {
        EXPECT_TRUE(near(d.target.pixel(1, d.target.height() / 2), 0, 0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RectPlacement,
                         ::testing::Values(OutputSize{1334, 750}, OutputSize{667, 375},
                                           OutputSize{1000, 1000}, OutputSize{1600, 600}),
                         [](const auto& p) {
                             return std::to_string(p.param.width) + "x" +
                                    std::to_string(p.param.height);
                         });

TEST(SoftwareRender, ChineseAndJapaneseTextsDrawGlyphs) {
    Drawn d;
    std::string file = locateDefaultFont(FontSearch{}, d.log);
    ASSERT_FALSE(file.empty()) << "no font found; the setup installs fonts-wqy-microhei";
    TTF_Font* font = TTF_OpenFont(file.c_str(), 32);
    ASSERT_TRUE(font);
    // A font may draw a box for a character it lacks, and that box would count as ink below, so
    // the glyphs are looked up by code point first.
    for (char32_t ch : std::u32string(U"侦探探偵"))
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, Uint32(ch)))
            << "no glyph U+" << std::hex << unsigned(ch);
    TTF_CloseFont(font);

    Node* c = d.canvas();
    d.text(c, "cn", {-300, 0, 300, 100}, "侦探", 60);
    d.text(c, "jp", {300, 0, 300, 100}, "探偵", 60);
    d.draw();
    EXPECT_GT(d.ink({-450, -50, 300, 100}), 300);
    EXPECT_GT(d.ink({150, -50, 300, 100}), 300);
    EXPECT_EQ(d.ink({-100, -300, 200, 600}), 0);  // between the two texts
    EXPECT_EQ(d.ink({-667, 100, 1334, 275}), 0);
}

struct FadeCase {
    const char* name;
    Color tint;
    Color background;
    int r, g, b;
};

// Names the case in test listings instead of a byte dump.
void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.name;
}

class FadedPicture : public ::testing::TestWithParam<FadeCase> {};

TEST_P(FadedPicture, BlendsWithWhatIsBelow) {
    const auto& p = GetParam();
    Drawn d;
    d.addPicture("wide", "ui/wide");
    Node* c = d.canvas();
    c->add<Image>()->color = p.background;
    Node* n = d.rect(c, "faded", {0, 0, 200, 100}, p.tint);
    n->get<Image>()->sprite = "ui/wide";
    d.draw();
    EXPECT_TRUE(near(d.at({0, 0}), p.r, p.g, p.b, 3));
}

// The tint multiplies the picture, which is white at the sampled point, and its alpha then mixes
// the result with the background. half_over_blue gives 0.5 x 255 = 128 in red and green, and in
// blue both halves add up to 255. tinted_and_faded gives 0.25 x 255 = 64 in red.
INSTANTIATE_TEST_SUITE_P(
    Cases, FadedPicture,
    ::testing::Values(FadeCase{"opaque", {1, 1, 1, 1}, {0, 0, 0, 1}, 255, 255, 255},
                      FadeCase{"half_over_black", {1, 1, 1, 0.5f}, {0, 0, 0, 1}, 128, 128, 128},
                      FadeCase{"half_over_blue", {1, 1, 1, 0.5f}, {0, 0, 1, 1}, 128, 128, 255},
                      FadeCase{"tinted_and_faded", {1, 0, 0, 0.25f}, {0, 0, 0, 1}, 64, 0, 0},
                      FadeCase{"invisible", {1, 1, 1, 0}, {0, 0, 1, 1}, 0, 0, 255}),
    [](const auto& p) { return std::string(p.param.name); });

// Nested masks show only their common area. On both axes the viewport spans -100 to 100 and the
// inner mask 0 to 200, so red may appear only from 0 to 100, although the red rect itself spans
// -100 to 300. The two mask rects are transparent, so the colours sampled come from content and
// corner.
TEST(SoftwareRender, ClippedContentStaysInsideItsViewport) {
    Drawn d;
    Node* c = d.canvas();
    Node* viewport = d.rect(c, "viewport", {0, 0, 200, 200}, {0, 0, 0, 0});
    viewport->add<RectMask>();
    Node* content = d.rect(viewport, "content", {0, 0, 600, 600}, {0, 1, 0, 1});
    Node* inner = d.rect(content, "inner", {100, 100, 200, 200}, {0, 0, 0, 0});
    inner->add<RectMask>();
    d.rect(inner, "corner", {0, 0, 400, 400}, {1, 0, 0, 1});
    d.draw();
    EXPECT_TRUE(near(d.at({-90, -90}), 0, 255, 0));
    EXPECT_TRUE(near(d.at({-110, 0}), 0, 0, 0));  // content, but outside the viewport
    EXPECT_TRUE(near(d.at({0, 120}), 0, 0, 0));
    EXPECT_TRUE(near(d.at({50, 50}), 255, 0, 0));   // inside both masks
    EXPECT_TRUE(near(d.at({150, 150}), 0, 0, 0));   // inside the inner mask only
    EXPECT_TRUE(near(d.at({-50, 50}), 0, 255, 0));  // inside the viewport, outside the inner mask
}

TEST(SoftwareRender, RotatedRectsTurnCounterClockwise) {
    Drawn d;
    Node* c = d.canvas();
    Node* bar = d.rect(c, "bar", {0, 0, 300, 40}, {1, 0, 0, 1});
    bar->setRotation({0, 0, 30});
    d.draw();
    float r = 120;
    // A point 120 units along the bar at 30 degrees: (103.9, 60). The bar reaches 150 units from
    // its centre, so the point lies well inside.
    Vec2 upRight{r * std::cos(30 * kDegToRad), r * std::sin(30 * kDegToRad)};
    EXPECT_TRUE(near(d.at({0, 0}), 255, 0, 0));
    EXPECT_TRUE(near(d.at(upRight), 255, 0, 0));
    EXPECT_TRUE(near(d.at({-upRight.x, -upRight.y}), 255, 0, 0));
    EXPECT_TRUE(near(d.at({upRight.x, -upRight.y}), 0, 0, 0));  // where a clockwise turn would be
    // An unturned bar would cover this point. After the turn it is 140 x sin 30 = 70 units from
    // the bar's middle line, beyond the half height of 20.
    EXPECT_TRUE(near(d.at({140, 0}), 0, 0, 0));
}

TEST(SoftwareRender, OutlineRingsThePictureShape) {
    Drawn d;
    d.addPicture("dot", "ui/dot");  // 40x40, opaque blue square in its middle half
    Node* c = d.canvas();
    Node* n = d.rect(c, "dot", {0, 0, 80, 80});
    n->get<Image>()->sprite = "ui/dot";
    auto* outline = n->add<Outline>();
    outline->color = {1, 1, 0, 1};
    // The 40 pixel picture is drawn at 80 units, so its opaque square reaches 20 units from the
    // centre. A width of 6 puts 23 inside the ring, while 32 is past it yet still inside the rect,
    // which shows that the ring follows the shape and not the rect.
    outline->width = 6;
    d.draw();
    EXPECT_TRUE(near(d.at({0, 0}), 0, 0, 255));
    EXPECT_TRUE(near(d.at({23, 0}), 255, 255, 0));
    EXPECT_TRUE(near(d.at({0, -23}), 255, 255, 0));
    EXPECT_TRUE(near(d.at({32, 0}), 0, 0, 0));
    // Switching the component off must show on the next draw, with no ring left over from the
    // frame before.
    outline->setEnabled(false);
    d.draw();
    EXPECT_TRUE(near(d.at({23, 0}), 0, 0, 0));
}

TEST(SoftwareRender, RichTextColoursItsSpans) {
    Drawn d;
    Node* c = d.canvas();
    d.text(c, "t", {0, 0, 400, 120}, "<color=#ff0000>侦侦</color><color=#0000ff>探探</color>", 80);
    d.draw();
    // Counts pixels that are clearly one colour; dim blends at the glyph edges pass neither test.
    // Four characters at size 80 take about 320 units centred on 0, so the colour changes at x = 0
    // and each half must hold its own colour only.
    auto count = [&](Rect area, bool wantRed) {
        Letterbox box = d.letterbox();
        Vec2 a = box.toWindow({area.x, area.y + area.h}),
             b = box.toWindow({area.x + area.w, area.y});
        int n = 0;
        for (int y = int(a.y); y < int(b.y); ++y)
            for (int x = int(a.x); x < int(b.x); ++x) {
                SDL_Color p = d.target.pixel(x, y);
                n += wantRed ? (p.r > 150 && p.b < 60) : (p.b > 150 && p.r < 60);
            }
        return n;
    };
    EXPECT_GT(count({-200, -60, 200, 120}, true), 200);
    EXPECT_EQ(count({-200, -60, 200, 120}, false), 0);
    EXPECT_GT(count({0, -60, 200, 120}, false), 200);
    EXPECT_EQ(count({0, -60, 200, 120}, true), 0);
    EXPECT_FALSE(d.log.contains("color"));
}

TEST(SoftwareRender, PartlyTypedTextShowsOnlyItsFirstCharacters) {
    Drawn d;
    Node* c = d.canvas();
    auto* t = d.text(c, "t", {0, 0, 400, 120}, "侦探侦探", 80)->get<Text>();
    // Hidden characters still take part in the layout: the four fill about -160 to 160, so the
    // first two end near 0. Centring just those two would put them at -80 to 80 and leave ink on
    // the right.
    t->visibleChars = 2;
    d.draw();
    EXPECT_GT(d.ink({-170, -60, 160, 120}), 300);
    EXPECT_EQ(d.ink({10, -60, 190, 120}), 0);
    // -1 lifts the limit and shows the whole text.
    t->visibleChars = -1;
    d.draw();
    EXPECT_GT(d.ink({10, -60, 190, 120}), 300);
}

struct FitCase {
    const char* name;
    bool wrap;
    const char* value;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class ShrinkToFit : public ::testing::TestWithParam<FitCase> {};

// A text too big for its 300 x 60 rect spills out at its own size and stays inside, still drawn,
// when it may shrink.
TEST_P(ShrinkToFit, ATooLongTextStaysInsideItsRectWhenItMayShrink) {
    const FitCase& fit = GetParam();
    // 0 keeps the text at its own size, 12 lets it shrink as far as that. The run with 0 proves
    // that the text really is too big, so the run with 12 cannot pass just because it fitted
    // anyway.
    for (int minSize : {0, 12}) {
        Drawn d;
        Node* c = d.canvas();
        auto* t = d.text(c, "t", {0, 0, 300, 60}, fit.value, 40)->get<Text>();
        t->wrap = fit.wrap;
        t->minSize = minSize;
        d.draw();
        int inside = d.ink({-150, -30, 300, 60});
        // Ink on the whole canvas less the ink in the rect is what spilled out.
        int outside = d.ink({-667, -375, 1334, 750}) - inside;
        EXPECT_GT(inside, 100) << "minSize " << minSize;
        if (minSize == 0)
            EXPECT_GT(outside, 100) << "the fixture must overflow at the text's own size";
        else
            EXPECT_EQ(outside, 0);
    }
}

// The Japanese text has 24 full-width characters. At size 40 about 7 fit into 300 units, so it
// needs four lines, far more than a height of 60 can hold.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShrinkToFit,
    ::testing::Values(FitCase{"one_long_line", false, "Awake all night on the jetty"},
                      FitCase{"wrapped_lines", true,
                              "一晩中起きていた……ご自分で桟橋に下りたのでは？"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SoftwareRender, UnchangedTextIsDrawnOnceAndFadesWithoutRedrawing) {
    Drawn d;
    Node* c = d.canvas();
    auto* t = d.text(c, "t", {0, 0, 400, 120}, "侦探", 60)->get<Text>();
    d.draw();
    d.draw();
    auto s = d.target.renderer().stats();
    // The first draw has to render the text and the second reuses it, hence one miss and one hit.
    EXPECT_EQ(s.textMisses, 1u);
    EXPECT_EQ(s.textHits, 1u);
    // Opacity is not part of what identifies a rendered text, so a fade must not add a miss, while
    // the new characters set further down must.
    t->color.a = 0.5f;
    d.draw();
    EXPECT_EQ(d.target.renderer().stats().textMisses, 1u);
    SDL_Color faded{};
    for (int x = 0; x < 1334 && faded.r == 0; ++x)  // some stroke pixel in the middle row
        for (int y = 340; y < 410 && faded.r == 0; ++y)
            if (d.target.pixel(x, y).r > 100) faded = d.target.pixel(x, y);
    // White at half opacity over black is about 128; 140 leaves room for rounding.
    EXPECT_LT(faded.r, 140);
    t->setText("探偵");
    d.draw();
    EXPECT_EQ(d.target.renderer().stats().textMisses, 2u);
}

// A page picture and description in the content folder: glyph '-' is a 14x4 bar 16 pixels below
// the line top.
void addDigitsFont(Drawn& d) {
    std::filesystem::create_directories(d.content.file("fonts"));
    std::filesystem::copy_file(std::string(SLEUTH_TEST_DATA_DIR) + "/bmfont/digits.fnt",
                               d.content.file("fonts/digits.fnt"));
    // On a solid white page a glyph comes out as a plain bar, so the tests measure its placement
    // and not its shape.
    sdl::SurfacePtr page = sdl::makeRgbaSurface(64, 32);
    SDL_FillRect(page.get(), nullptr, SDL_MapRGBA(page->format, 255, 255, 255, 255));
    std::string error;
    // A failed ASSERT_TRUE leaves only this function, which must return void for it; the calling
    // test goes on.
    ASSERT_TRUE(sdl::savePng(page.get(), d.content.file("fonts/digits_0.png"), error)) << error;
}

// Scans row by row, so the result is the topmost row with a pixel brighter than 128. x1 and y1 are
// excluded, and -1 means that no such pixel was found.
int firstInkRow(Drawn& d, int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (d.target.pixel(x, y).r > 128) return y;
    return -1;
}

class BitmapFontText : public ::testing::TestWithParam<bool> {};

TEST_P(BitmapFontText, DrawsGlyphsFromThePageHonouringTheVerticalOffsetOption) {
    bool ignoreYOffset = GetParam();
    sdl::RendererOptions options;
    options.bitmapFontsIgnoreYOffset = ignoreYOffset;
    Drawn d(1334, 750, options);
    addDigitsFont(d);
    Node* c = d.canvas();
    auto* t = d.text(c, "t", {0, 0, 200, 100}, "-", 32)->get<Text>();
    t->font = "fonts/digits";
    t->align = "left";
    t->valign = "top";
    d.draw();
    // Falling back to the default font would log this, and the bar measured below would then come
    // from the wrong font.
    EXPECT_FALSE(d.log.contains("not found"));
    // The rect's top-left corner is output pixel (567, 325); the glyph starts 2 to the right.
    int top = firstInkRow(d, 560, 700, 300, 450);
    // The text starts at row 325, and the glyph's offset of 16 moves it to 341 unless the option
    // drops it.
    EXPECT_EQ(top, ignoreYOffset ? 325 : 341);
    // The column is the middle of the 14 pixel bar; top + 1 falls within its 4 rows and top + 5
    // below them.
    EXPECT_TRUE(near(d.target.pixel(567 + 2 + 7, top + 1), 255, 255, 255));
    EXPECT_TRUE(near(d.target.pixel(567 + 2 + 7, top + 5), 0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(YOffset, BitmapFontText, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Ignored" : "Used"; });

// A 69-byte PNG whose header declares 65535 x 65535 pixels: decoding it would ask for 16 GB.
TEST(SoftwareRender, ABitmapFontPageOverThePictureBudgetIsRefusedBeforeDecoding) {
    Drawn d;
    addDigitsFont(d);
    // Replaces the good page that addDigitsFont wrote. Without overwrite_existing copy_file would
    // fail on the existing file.
    std::filesystem::copy_file(std::string(SLEUTH_TEST_DATA_DIR) + "/render/huge_header.png",
                               d.content.file("fonts/digits_0.png"),
                               std::filesystem::copy_options::overwrite_existing);
    Node* c = d.canvas();
    auto* t = d.text(c, "t", {0, 0, 200, 100}, "-", 32)->get<Text>();
    t->font = "fonts/digits";
    // Comes after the text in the scene, to show that the rest of the frame is still drawn once
    // the page is refused.
    d.rect(c, "after", {300, 0, 100, 100}, {0, 1, 0, 1});
    d.draw();
    EXPECT_EQ(d.log.count("bitmap font fonts/digits: page"), 1u);
    EXPECT_TRUE(d.log.contains("is 65535x65535, over the picture budget"));
    EXPECT_FALSE(d.log.contains("cannot read page")) << "refused before the decoder saw it";
    EXPECT_TRUE(near(d.at({300, 0}), 0, 255, 0));
}

TEST(SoftwareRender, AMissingFontFallsBackToTheDefaultWithADiagnostic) {
    Drawn d;
    Node* c = d.canvas();
    d.text(c, "t", {0, 0, 400, 120}, "Sleuth", 60)->get<Text>()->font = "fonts/none";
    d.draw();
    EXPECT_TRUE(d.log.contains("font 'fonts/none' not found"));
    EXPECT_GT(d.ink({-200, -60, 400, 120}), 100);
}

TEST(SoftwareRender, ADamagedPictureIsReportedAndSkipped) {
    Drawn d;
    std::filesystem::create_directories(d.content.file("ui"));
    {
        // The inner scope closes the stream, so the bytes are in the file before the scene is
        // drawn.
        std::ofstream bad(d.content.file("ui/bad.png"), std::ios::binary);
        // A PNG header claiming 4x4 pixels, then garbage where the image data should be.
        const char header[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x04";
        // The header contains zero bytes, so it is written by length; the subtraction drops the
        // terminator that the literal adds.
        bad.write(header, sizeof header - 1);
        bad << "garbage";
    }
    Node* c = d.canvas();
    d.rect(c, "bad", {0, 0, 100, 100})->get<Image>()->sprite = "ui/bad";
    d.rect(c, "after", {300, 0, 100, 100}, {0, 1, 0, 1});
    d.draw();
    // The second draw meets the same bad picture and must not report it again.
    d.draw();
    EXPECT_EQ(d.log.count("cannot decode picture"), 1u);
    EXPECT_TRUE(near(d.at({300, 0}), 0, 255, 0));
}

}  // namespace

namespace {

TEST(OutlineRing, SurroundsTheShapeAndLeavesItClear) {
    engine::sdl::SurfacePtr square = engine::sdl::makeRgbaSurface(20, 20);
    SDL_Rect opaque{5, 5, 10, 10};
    SDL_FillRect(square.get(), &opaque, SDL_MapRGBA(square->format, 10, 20, 30, 255));
    engine::sdl::SurfacePtr ring = engine::sdl::outlineRing(square.get(), 3);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->w, 26);
    EXPECT_EQ(ring->h, 26);
    // The ring surface grows by the width on each side, 20 + 2 x 3 = 26, so source pixel (x, y)
    // lies at (x + 3, y + 3). The lambda takes source coordinates.
    auto alpha = [&](int x, int y) { return engine::sdl::pixelAt(ring.get(), x + 3, y + 3).a; };
    EXPECT_EQ(alpha(10, 10), 0);   // the shape itself
    EXPECT_EQ(alpha(4, 10), 255);  // just left of it
    EXPECT_EQ(alpha(2, 10), 255);  // three pixels out
    EXPECT_EQ(alpha(1, 10), 0);    // four pixels out
    // The nearest opaque pixel is (5, 5), at a distance of sqrt(18) = 4.24, more than the width of
    // 3.
    EXPECT_EQ(alpha(2, 2), 0);     // a disc, not a square: the corner stays clear
    // The shape's red is 10 and the ring's is 255: the ring takes its form from the picture, not
    // its colour.
    EXPECT_EQ(engine::sdl::pixelAt(ring.get(), 4 + 3, 10 + 3).r, 255);
}

}  // namespace
