#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/surface.h"

namespace engine::sdl {

// A drawn text as a texture, with the sizes needed to place it in its rect.
struct TextTexture {
    TexturePtr texture;                     // null when nothing shows
    int width = 0, height = 0;              // texture pixels
    float blockWidth = 0, blockHeight = 0;  // canvas units
    float unitsPerPixel = 1;
    Vec2 caret;            // canvas units from the block's top-left corner: x, line top
    float lineHeight = 0;  // canvas units
};

// Text textures of one renderer, kept by everything that changes their pixels (string, font,
// pixel size, colour, wrap width, shown characters, ...), so an unchanged text is drawn once.
// Entries not used for a while are dropped, which bounds what a typing effect leaves behind.
class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, FontCache& fonts, Log& log, bool ignoreBitmapYOffset)
        : renderer_(renderer), fonts_(fonts), log_(log), ignoreYOffset_(ignoreBitmapYOffset) {}

    // `pixelsPerUnit`: output pixels per canvas unit; `rect` in canvas units.
    const TextTexture* get(const TextItem& text, Vec2 rect, float pixelsPerUnit);
    void endFrame();

    std::uint64_t hits() const { return hits_; }
    std::uint64_t misses() const { return misses_; }
    std::size_t size() const { return entries_.size(); }

  private:
    struct Key {
        std::string value, font, composition;
        int size = 0, pixelSize = 0, wrap = 0, visibleChars = 0, lineSpacing = 0;
        int minSize = 0, fitWidth = 0, fitHeight = 0;  // fitting: the rect in output pixels
        std::uint32_t rgb = 0;
        int align = 0;
        bool richText = false;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        TextTexture text;
        std::uint64_t lastUsed = 0;
    };
    static constexpr std::uint64_t kKeepFrames = 120;
    static constexpr std::size_t kMaxEntries = 1024;

    // How a text of one size is drawn at `pixelsPerUnit` output pixels per canvas unit.
    struct Scale {
        int pixelSize = 0;  // TTF only
        float fontPixelsPerUnit = 1;
        float wrapPixels = 0;
    };
    Scale scaleOf(const TextItem& text, const FontChoice& font, float rectWidth,
                  float pixelsPerUnit) const;
    TextTexture make(const TextItem& text, const FontChoice& font, const Scale& scale);
    // The largest size from `text.size` down to `text.minSize` whose block fits `rect`.
    TextTexture makeFitted(const TextItem& text, const FontChoice& font, Vec2 rect,
                           float pixelsPerUnit);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    Log& log_;
    bool ignoreYOffset_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t hits_ = 0, misses_ = 0;
};

}  // namespace engine::sdl
