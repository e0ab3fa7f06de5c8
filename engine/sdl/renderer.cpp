/*
 * Paints a draw list through one SDL renderer. Each frame drops the pictures if the resources
 * changed, clears the output, then takes the layers in list order, fitting each into the output
 * with its own letterbox. Every item gets a clip rectangle and a matrix from its local units to
 * output pixels, and drawItem() sends it by kind to the text, outline or plain path. Those paths
 * all end in drawQuad(), which snaps upright quads to whole pixels and gives rotated or skewed
 * ones to SDL as triangles.
 */
#include "engine/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/font_locator.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace engine::sdl {

namespace {

constexpr float kAxisEpsilon = 1e-4f;
constexpr int kMaxOutlineTexels = 64;

// Clamping comes before the cast, so values outside 0 to 1 cannot wrap around in a byte; 0.5 gives
// 127.5, which rounds to 128.
Uint8 channel(float f) {
    return Uint8(std::lround(std::clamp(f, 0.0f, 1.0f) * 255));
}

SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Canvas units (origin at the centre, y up) to output pixels (origin top-left, y down).
Affine canvasToPixels(const Letterbox& box) {
    // The negative vertical scale turns y over, and adding half the reference size moves the
    // origin to the centre. With scale 0.5, no offset and an 800 by 600 reference, canvas (0, 0)
    // lands on pixel (200, 150).
    float s = box.scale();
    Vec2 o = box.offset();
    return {s, 0, 0, -s, o.x + box.referenceWidth / 2 * s, o.y + box.referenceHeight / 2 * s};
}

// Takes two opposite corners in any order. Edges are rounded rather than sizes, so neighbours that
// share an edge meet without a gap or overlap: 0 to 10.4 and 10.4 to 20.8 become 0 to 10 and 10 to
// 21.
SDL_Rect pixelRect(float x0, float y0, float x1, float y1) {
    int l = int(std::lround(std::min(x0, x1))), r = int(std::lround(std::max(x0, x1)));
    int t = int(std::lround(std::min(y0, y1))), b = int(std::lround(std::max(y0, y1)));
    return {l, t, r - l, b - t};
}

std::string defaultFontOf(const RendererOptions& o, Log& log) {
    FontSearch search;
    search.setting = fontSetting(o.font);
    return locateDefaultFont(search, log);
}

}  // namespace

// Members are initialised in the order the class declares them: options_ must come before fonts_
// and texts_, which read it, and fonts_ before texts_, which is given it.
Renderer::Renderer(SDL_Renderer* renderer, Resources& resources, Log& log, RendererOptions options)
    : renderer_(renderer),
      resources_(resources),
      contentRevision_(resources.contentRevision()),
      log_(log),
      options_(std::move(options)),
      pictures_(renderer, log),
      fonts_(resources, log, defaultFontOf(options_, log)),
      texts_(renderer, fonts_, log, options_.bitmapFontsIgnoreYOffset) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Point Renderer::outputSize() const {
    SDL_Point p{0, 0};
    SDL_GetRendererOutputSize(renderer_, &p.x, &p.y);
    return p;
}

RenderStats Renderer::stats() const {
    RenderStats s;
    s.frames = frames_;
    s.itemsLastFrame = items_;
    s.textHits = texts_.hits();
    s.textMisses = texts_.misses();
    s.picturesDecoded = pictures_.decoded();
    s.textsCached = texts_.size();
    return s;
}

void Renderer::draw(World& world, const DrawOptions& options) {
    draw(buildDrawList(world, options));
}

void Renderer::draw(const DrawList& list) {
    if (resources_.contentRevision() != contentRevision_) {
        contentRevision_ = resources_.contentRevision();
        pictures_.clear();  // a picture changed on disk
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // An empty rectangle stands for no clip set yet, matching the reset above, so the first item
    // with a real clip area differs from it and sets SDL's clip.
    clip_ = {0, 0, 0, 0};
    SDL_Color bg = toSdl(options_.background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(renderer_);
    SDL_Point out = outputSize();
    items_ = 0;
    for (const auto& layer : list.layers) {
        Letterbox box{float(out.x), float(out.y), layer.referenceWidth, layer.referenceHeight};
        if (box.referenceWidth > 0 && box.referenceHeight > 0) drawLayer(layer, box);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
    texts_.endFrame();
    ++frames_;
}

void Renderer::drawLayer(const DrawLayer& layer, const Letterbox& box) {
    Affine toPixels = canvasToPixels(box);
    Vec2 o = box.offset();
    float s = box.scale();
    SDL_Rect viewport =
        pixelRect(o.x, o.y, o.x + box.referenceWidth * s, o.y + box.referenceHeight * s);
    for (const auto& item : layer.items) {
        if (!applyClip(item, box, viewport)) continue;
        drawItem(layer, item, toPixels, s);
        ++items_;
    }
}

// Returns false when the item's clip lies wholly outside the letterboxed canvas, and the item is
// then neither drawn nor counted. An item without a clip is still held to the viewport, so nothing
// spills onto the bars.
bool Renderer::applyClip(const DrawItem& item, const Letterbox& box, const SDL_Rect& viewport) {
    SDL_Rect want = viewport;
    if (item.clip) {
        const Rect& c = *item.clip;
        Vec2 a = box.toWindow({c.x, c.y + c.h}), b = box.toWindow({c.x + c.w, c.y});
        SDL_Rect r = pixelRect(a.x, a.y, b.x, b.y);
        if (!SDL_IntersectRect(&r, &viewport, &want)) return false;
    }
    // Neighbouring items often share a clip, so SDL is told only about changes; clip_ must keep
    // matching what SDL holds.
    if (!SDL_RectEquals(&want, &clip_)) {
        SDL_RenderSetClipRect(renderer_, &want);
        clip_ = want;
    }
    return true;
}

void Renderer::drawItem(const DrawLayer& layer, const DrawItem& item, const Affine& toPixels,
                        float pixelsPerUnit) {
    Affine m = toPixels * item.transform;
    switch (item.kind) {
        case DrawKind::Colour:
            drawQuad(nullptr, m, item.area, item.uv, item.color);
            break;
        case DrawKind::Picture:
            if (const auto* p = pictures_.get(item.picture))
                drawQuad(p->texture.get(), m, item.area, item.uv, item.color);
            break;
        case DrawKind::Outline:
            drawOutline(item, m);
            break;
        case DrawKind::Text:
            if (item.text < layer.texts.size())
                drawText(layer.texts[item.text], item, m, pixelsPerUnit);
            break;
    }
}

// Places the laid-out block inside the item's area, in local units with y up. For an area from -50
// to 50 and a block 40 high, middle alignment puts the top at -50 + (100 + 40) / 2 = 20 and the
// bottom at -20. The caret is drawn even when the block has no texture.
void Renderer::drawText(const TextItem& text, const DrawItem& item, const Affine& m,
                        float pixelsPerUnit) {
    const TextTexture* t = texts_.get(text, {item.area.w, item.area.h}, pixelsPerUnit);
    if (!t) return;
    const Rect& a = item.area;
    float w = t->blockWidth, h = t->blockHeight;
    float left = text.align == HAlign::Left    ? a.x
                 : text.align == HAlign::Right ? a.x + a.w - w
                                               : a.x + (a.w - w) / 2;
    float top = text.valign == VAlign::Top      ? a.y + a.h
                : text.valign == VAlign::Bottom ? a.y + h
                                                : a.y + (a.h + h) / 2;
    if (t->texture) drawQuad(t->texture.get(), m, {left, top - h, w, h}, {0, 0, 1, 1}, item.color);
    if (text.caret) {
        // At least two output pixels wide, so the caret stays visible when scaled down: at 0.5
        // pixels per unit the floor is 4 units, which beats 6% of a text size of 40 (2.4).
        float caretWidth = std::max(2 / pixelsPerUnit, float(text.size) * 0.06f);
        Color c = text.color;
        c.a = item.color.a;
        drawQuad(nullptr, m,
                 {left + t->caret.x, top - t->caret.y - t->lineHeight, caretWidth, t->lineHeight},
                 {0, 0, 1, 1}, c);
    }
}

void Renderer::drawOutline(const DrawItem& item, const Affine& m) {
    // Without a picture the outline is a filled rectangle, not a hollow ring, so it covers what
    // was drawn earlier in that place.
    if (item.picture.empty()) {
        float w = item.outlineWidth;
        Rect grown{item.area.x - w, item.area.y - w, item.area.w + 2 * w, item.area.h + 2 * w};
        drawQuad(nullptr, m, grown, item.uv, item.color);
        return;
    }
    const auto* picture = pictures_.get(item.picture);
    if (!picture || item.area.w <= 0 || item.area.h <= 0) return;
    // The ring is made in the picture's texels; size it so it is outlineWidth local units wide.
    float texelX = item.area.w / float(picture->width),
          texelY = item.area.h / float(picture->height);
    // A 400 texel wide picture shown 200 units wide has texelX 0.5, so an outline of 3 units needs
    // a radius of 6. Margins are computed from the clamped radius, not from outlineWidth, which
    // keeps the ring's texels lined up with the picture's even when the limit applies.
    int radius = std::clamp(int(std::lround(item.outlineWidth / texelX)), 1, kMaxOutlineTexels);
    SDL_Texture* ring = pictures_.ring(item.picture, radius);
    if (!ring) return;
    float gx = float(radius) * texelX, gy = float(radius) * texelY;
    Rect grown{item.area.x - gx, item.area.y - gy, item.area.w + 2 * gx, item.area.h + 2 * gy};
    drawQuad(ring, m, grown, {0, 0, 1, 1}, item.color);
}

void Renderer::drawQuad(SDL_Texture* texture, const Affine& m, const Rect& area, const Rect& uv,
                        Color color) {
    SDL_Color c = toSdl(color);
    if (c.a == 0) return;
    Vec2 tl = m.apply({area.x, area.y + area.h}), tr = m.apply({area.x + area.w, area.y + area.h});
    Vec2 br = m.apply({area.x + area.w, area.y}), bl = m.apply({area.x, area.y});
    // The tolerance is relative to the largest matrix entry, so the upright test gives the same
    // answer at any zoom. A quarter turn fails it and takes the triangle path.
    float scale = std::max({std::fabs(m.a), std::fabs(m.b), std::fabs(m.c), std::fabs(m.d)});
    bool axisAligned =
        std::fabs(m.b) <= kAxisEpsilon * scale && std::fabs(m.c) <= kAxisEpsilon * scale;
    int tw = 0, th = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (axisAligned) {
        SDL_Rect d = pixelRect(tl.x, tl.y, br.x, br.y);
        if (d.w <= 0 || d.h <= 0) return;
        SDL_FRect dst{float(d.x), float(d.y), float(d.w), float(d.h)};
        if (!texture) {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        SDL_Rect src = pixelRect(uv.x * float(tw), uv.y * float(th), (uv.x + uv.w) * float(tw),
                                 (uv.y + uv.h) * float(th));
        if (src.w <= 0 || src.h <= 0) return;
        // pixelRect() has already sorted the corners, which loses any mirroring, so it is
        // recovered here: a negative horizontal scale puts tl to the right of tr and sets the
        // horizontal flip.
        int flip = (tl.x > tr.x ? SDL_FLIP_HORIZONTAL : 0) | (tl.y > bl.y ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
        return;
    }
    float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
    SDL_Vertex v[4] = {{{tl.x, tl.y}, c, {u0, v0}},
                       {{tr.x, tr.y}, c, {u1, v0}},
                       {{br.x, br.y}, c, {u1, v1}},
                       {{bl.x, bl.y}, c, {u0, v1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    if (texture) {
        // The tint travels in the vertices here, so any tint left on the shared texture by an
        // upright draw is cleared first.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

}  // namespace engine::sdl
