#pragma once

#include <SDL_ttf.h>

#include "engine/render/draw_list.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/surface.h"

namespace engine::sdl {

// A text drawn into pixels: the block (lines aligned among themselves) and where a caret goes.
struct RasterText {
    SurfacePtr surface;           // null when nothing shows (an empty field)
    float width = 0, height = 0;  // of the block, pixels
    Vec2 caret;                   // pixels from the block's top-left corner: x, line top
    float lineHeight = 0;
};

// `wrapWidth` in the font's pixels, <= 0 for none.
RasterText rasterizeTtf(TTF_Font* font, const TextItem& text, float wrapWidth);
// Glyphs at the font's own size; `ignoreYOffset` starts every glyph at the line top.
RasterText rasterizeBitmap(BitmapFace& face, const TextItem& text, float wrapWidth,
                           bool ignoreYOffset, Log& log);

// The spans a text lays out: rich-text colours applied, input-method composition after.
std::vector<TextSpan> spansOf(const TextItem& text);

}  // namespace engine::sdl
