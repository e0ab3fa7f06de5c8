/*
 * get builds a key from the text and its scale, looks it up and, on a miss, rasterizes the text
 * and uploads it as a texture. scaleOf relates canvas units to font pixels, and make uses the same
 * ratio to turn measurements back into canvas units. get stamps entries with the current frame and
 * endFrame, meant to run once after each frame, drops old ones. A pointer from get survives later
 * insertions but not the removal of its entry in endFrame.
 */
#include "engine/sdl/text_cache.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/log.h"
#include "engine/sdl/text_raster.h"

namespace engine::sdl {

namespace {

constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;

// Gives 0xRRGGBB with each channel clamped and rounded: (1, 0.5, 0) becomes 0xFF8000.
std::uint32_t packRgb(Color c) {
    auto b = [](float f) { return std::uint32_t(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    return b(c.r) << 16 | b(c.g) << 8 | b(c.b);
}

void mix(std::size_t& h, std::size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

bool shrinks(const TextItem& text) {
    return text.minSize > 0 && text.minSize < text.size;
}

}  // namespace

// Equality compares every field of Key; one left out here would only cause more collisions, not
// wrong matches.
std::size_t TextCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.value);
    mix(h, std::hash<std::string>{}(k.font));
    mix(h, std::hash<std::string>{}(k.composition));
    for (int v : {k.size, k.pixelSize, k.wrap, k.visibleChars, k.lineSpacing, k.align, k.minSize,
                  k.fitWidth, k.fitHeight})
        mix(h, std::hash<int>{}(v));
    mix(h, k.rgb);
    mix(h, k.richText);
    return h;
}

TextCache::Scale TextCache::scaleOf(const TextItem& text, const FontChoice& font, float rectWidth,
                                    float pixelsPerUnit) const {
    Scale s;
    if (font.bitmap) {
        // Bitmap glyphs are drawn at the font's own size whatever the output resolution, so
        // pixelSize stays 0. A nominal size of 32 for a text of size 16 gives 2 font pixels per
        // unit.
        int nominal = std::max(1, font.bitmap->font.nominalSize());
        s.fontPixelsPerUnit = float(nominal) / float(text.size);
    } else {
        s.pixelSize = std::clamp(int(std::lround(float(text.size) * pixelsPerUnit)), kMinPixelSize,
                                 kMaxPixelSize);
        // Taken from the rounded size, not from pixelsPerUnit, so measurements convert back
        // exactly: size 20 at 1.33 gives 27 pixels and a ratio of 1.35.
        s.fontPixelsPerUnit = float(s.pixelSize) / float(text.size);
    }
    s.wrapPixels = text.wrap ? rectWidth * s.fontPixelsPerUnit : 0;
    return s;
}

const TextTexture* TextCache::get(const TextItem& text, Vec2 rect, float pixelsPerUnit) {
    FontChoice font = fonts_.choose(text.font);
    if (!font.bitmap && font.ttfFile.empty()) return nullptr;
    Key key{text.value, text.font, text.composition};
    key.size = text.size;
    // A composing text is laid out in full, so the shown count must not split its entries.
    key.visibleChars = text.composition.empty() ? text.visibleChars : -1;
    // Kept in thousandths so that keys compare whole numbers: 1.25 becomes 1250.
    key.lineSpacing = int(std::lround(text.lineSpacing * 1000));
    key.rgb = packRgb(text.color);
    key.align = int(text.align);
    key.richText = text.richText;
    Scale scale = scaleOf(text, font, rect.x, pixelsPerUnit);
    key.pixelSize = scale.pixelSize;
    // -1 keeps an unwrapped text apart from a wrap width that rounds to 0.
    key.wrap = text.wrap ? int(std::lround(scale.wrapPixels)) : -1;
    if (shrinks(text)) {
        key.minSize = text.minSize;
        key.fitWidth = int(std::lround(rect.x * pixelsPerUnit));
        key.fitHeight = int(std::lround(rect.y * pixelsPerUnit));
    }

    auto it = entries_.find(key);
    if (it != entries_.end()) {
        ++hits_;
    } else {
        ++misses_;
        Entry e;
        e.text =
            shrinks(text) ? makeFitted(text, font, rect, pixelsPerUnit) : make(text, font, scale);
        // A result without a texture is stored too, so a text that shows nothing is not rasterized
        // again on every call.
        it = entries_.emplace(std::move(key), std::move(e)).first;
    }
    it->second.lastUsed = frame_;
    return &it->second.text;
}

TextTexture TextCache::makeFitted(const TextItem& text, const FontChoice& font, Vec2 rect,
                                  float pixelsPerUnit) {
    // Half a unit of slack: a block measured in whole pixels may round past its rect.
    constexpr float kSlack = 0.5f;
    TextItem sized = text;
    // Each size is rasterized in full until one fits. Size 20 with minimum 18 tries 20, 19 and 18,
    // and 18 is returned even when it is still too large.
    for (;; --sized.size) {
        TextTexture t = make(sized, font, scaleOf(sized, font, rect.x, pixelsPerUnit));
        bool fits = t.blockWidth <= rect.x + kSlack && t.blockHeight <= rect.y + kSlack;
        if (fits || sized.size <= text.minSize) return t;
    }
}

TextTexture TextCache::make(const TextItem& text, const FontChoice& font, const Scale& scale) {
    RasterText r;
    if (font.bitmap) {
        r = rasterizeBitmap(*font.bitmap, text, scale.wrapPixels, ignoreYOffset_, log_);
    } else if (TTF_Font* f = fonts_.ttf(font.ttfFile, scale.pixelSize)) {
        r = rasterizeTtf(f, text, scale.wrapPixels);
    }
    TextTexture t;
    t.unitsPerPixel = 1 / scale.fontPixelsPerUnit;
    t.blockWidth = r.width * t.unitsPerPixel;
    t.blockHeight = r.height * t.unitsPerPixel;
    t.caret = r.caret * t.unitsPerPixel;
    t.lineHeight = r.lineHeight * t.unitsPerPixel;
    if (r.surface) {
        t.texture.reset(SDL_CreateTextureFromSurface(renderer_, r.surface.get()));
        if (t.texture) {
            SDL_SetTextureBlendMode(t.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t.texture.get(), SDL_ScaleModeLinear);
            t.width = r.surface->w;
            t.height = r.surface->h;
        } else {
            log_.error("cannot make a text texture: ", SDL_GetError());
        }
    }
    return t;
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0 && entries_.size() < kMaxEntries) return;
    // A sweep at frame 300 drops entries last used before frame 180. With the cache full, only
    // entries used in the frame just ended stay. The comparison with kKeepFrames stops the
    // unsigned subtraction from wrapping in the first frames.
    std::uint64_t keepAfter = entries_.size() >= kMaxEntries ? frame_ - 1
                              : frame_ > kKeepFrames         ? frame_ - kKeepFrames
                                                             : 0;
    std::erase_if(entries_, [&](const auto& kv) { return kv.second.lastUsed < keepAfter; });
}

}  // namespace engine::sdl
