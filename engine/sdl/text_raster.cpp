/*
 * Both rasterizers lay the text out with their own measuring function, let frame size the result
 * and allocate the surface, then blend the runs onto it. SDL_ttf renders a whole run at once,
 * while a bitmap font is copied glyph by glyph from its pages. All sizes and positions here are
 * font pixels, which the text cache scales to canvas units. A result without a surface still
 * carries valid measurements.
 */
#include "engine/sdl/text_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"

namespace engine::sdl {

std::vector<TextSpan> spansOf(const TextItem& text) {
    std::vector<TextSpan> spans = text.richText ? parseRichTextSpans(text.value, text.color)
                                                : std::vector<TextSpan>{{text.value, text.color}};
    // Added after the rich text is parsed, so markup inside a composition stays plain text.
    if (!text.composition.empty()) {
        Color c = text.color;
        c.a *= 0.6f;
        spans.push_back({text.composition, c});
    }
    return spans;
}

namespace {

SDL_Color toSdl(Color c) {
    auto b = [](float f) { return Uint8(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

std::string codePoint(int c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", unsigned(c));
    return buf;
}

bool hasRuns(const TextBlock& block) {
    for (const auto& l : block.lines)
        if (!l.runs.empty()) return true;
    return false;
}

TextBlock layout(const TextItem& text, float wrapWidth, float lineHeight,
                 const MeasureText& measure) {
    TextLayoutOptions options;
    options.wrapWidth = text.wrap ? wrapWidth : 0;
    options.lineHeight = lineHeight * text.lineSpacing;
    options.align = text.align;
    TextBlock block = layoutText(spansOf(text), options, measure);
    // Characters are hidden in the finished layout, so line breaks follow from the full text and
    // words do not jump lines as more are shown.
    if (text.composition.empty()) revealChars(block, text.visibleChars, measure);
    return block;
}

RasterText frame(const TextBlock& block, const TextItem& text, float inkHeight) {
    RasterText r;
    r.width = block.width;
    // The last line gets at least its ink height, or tight line spacing would cut its lower edge.
    // A block 40 high with lines of 20 and ink of 24 becomes 44.
    r.height = std::max(block.height, block.height - block.lineHeight + inkHeight);
    r.lineHeight = block.lineHeight;
    r.caret = caretPosition(block, text.align);
    // With nothing to draw the surface stays null, but the caret and sizes above are still filled
    // in.
    if (hasRuns(block))
        r.surface = makeRgbaSurface(int(std::ceil(r.width)), int(std::ceil(r.height)));
    return r;
}

}  // namespace

RasterText rasterizeTtf(TTF_Font* font, const TextItem& text, float wrapWidth) {
    MeasureText measure = [font](std::string_view s) {
        int w = 0, h = 0;
        // SDL_ttf needs a terminated string, which a string_view does not promise.
        std::string copy(s);
        if (TTF_SizeUTF8(font, copy.c_str(), &w, &h) != 0) return 0.0f;
        return float(w);
    };
    TextBlock block = layout(text, wrapWidth, float(TTF_FontLineSkip(font)), measure);
    RasterText r = frame(block, text, float(TTF_FontHeight(font)));
    if (!r.surface) return r;
    for (const auto& line : block.lines)
        for (const auto& run : line.runs) {
            SurfacePtr s = toRgba(TTF_RenderUTF8_Blended(font, run.text.c_str(), toSdl(run.color)));
            if (!s) continue;  // only spaces, or a string the font cannot shape
            SDL_Rect all{0, 0, s->w, s->h};
            // No tint is passed, because the run's colour is already in the rendered pixels.
            blendOver(r.surface.get(), s.get(), all, int(std::lround(run.x)),
                      int(std::lround(line.top)));
        }
    return r;
}

RasterText rasterizeBitmap(BitmapFace& face, const TextItem& text, float wrapWidth,
                           bool ignoreYOffset, Log& log) {
    const BmFont& font = face.font;
    // Has to advance just as the drawing loop below does, or runs would overlap or drift apart.
    // Advances of 10 and 12 with a kerning of -2 measure 20. A character without a glyph adds no
    // width but still counts as the previous one for kerning.
    auto advanceOf = [&](std::string_view s) {
        float w = 0;
        int prev = -1;
        for (std::size_t i = 0; i < s.size();) {
            int c = int(decodeUtf8(s, i));
            if (const BmFontGlyph* g = font.glyph(c))
                w += float(g->xadvance + font.kerning(prev, c));
            prev = c;
        }
        return w;
    };
    TextBlock block = layout(text, wrapWidth, float(font.lineHeight), advanceOf);
    RasterText r = frame(block, text, float(font.lineHeight));
    if (!r.surface) return r;
    for (const auto& line : block.lines)
        for (const auto& run : line.runs) {
            float pen = run.x;
            int prev = -1;
            std::string_view s = run.text;
            for (std::size_t i = 0; i < s.size();) {
                int c = int(decodeUtf8(s, i));
                const BmFontGlyph* g = font.glyph(c);
                if (!g) {
                    // insert reports true only the first time, so each missing character is logged
                    // once per face; spaces are not reported.
                    if (c != ' ' && face.reportedMissing.insert(c).second)
                        log.warn("bitmap font ", font.face, " has no glyph for ", codePoint(c));
                    prev = c;
                    continue;
                }
                pen += float(font.kerning(prev, c));
                BmGlyphQuad q = glyphQuad(*g, ignoreYOffset);
                // The cast turns a negative page number into a huge one, so a single comparison
                // rejects both ends. Without a page nothing is drawn, but the pen still advances.
                const SDL_Surface* page = std::size_t(q.page) < face.pages.size()
                                              ? face.pages[std::size_t(q.page)].get()
                                              : nullptr;
                if (page) {
                    SDL_Rect from{int(q.source.x), int(q.source.y), int(q.source.w),
                                  int(q.source.h)};
                    // Only the drawn position is rounded; pen keeps its fraction, so rounding
                    // errors do not add up along the run. The run's colour multiplies the page's
                    // pixels.
                    blendOver(r.surface.get(), page, from, int(std::lround(pen + q.dest.x)),
                              int(std::lround(line.top + q.dest.y)), run.color);
                }
                pen += float(g->xadvance);
                prev = c;
            }
        }
    return r;
}

}  // namespace engine::sdl
