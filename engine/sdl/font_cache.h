#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/bmfont.h"
#include "engine/sdl/surface.h"

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace engine::sdl {

// A bitmap font ready to draw: its description and page pictures.
struct BitmapFace {
    BmFont font;
    std::vector<SurfacePtr> pages;            // by page id; null where a page could not be read
    std::unordered_set<int> reportedMissing;  // glyphs already reported as missing
};

// What the `font` of a text names: a bitmap font (.fnt), a TrueType file (.ttf/.ttc/.otf) in the
// content, or, for "" and names that are neither, the default font.
struct FontChoice {
    BitmapFace* bitmap = nullptr;
    std::string ttfFile;  // when not a bitmap font; "" when no font exists at all
};

// Fonts opened by one renderer: TrueType faces by file and pixel size, bitmap fonts by name.
class FontCache {
  public:
    FontCache(Resources& resources, Log& log, std::string defaultFont);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    FontChoice choose(const std::string& name);
    TTF_Font* ttf(const std::string& file, int pixelSize);
    const std::string& defaultFont() const { return defaultFont_; }

  private:
    std::unique_ptr<BitmapFace> loadBitmap(const std::string& name, const std::string& file);
    std::unique_ptr<BitmapFace> makeFace(const std::string& name, BmFont font,
                                         const std::string& pageFolder);

    struct FontCloser {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    static constexpr std::size_t kMaxOpenFaces = 48;
    // A description of every CJK glyph on many pages is well under a MiB.
    static constexpr std::uintmax_t kMaxDescriptionBytes = 4u << 20;

    Resources& resources_;
    Log& log_;
    std::string defaultFont_;
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>> faces_;
    std::unordered_map<std::string, FontChoice> choices_;
    std::vector<std::unique_ptr<BitmapFace>> bitmaps_;
    std::unordered_set<std::string> failedFiles_;
    unsigned runtimeFontRevision_ = 0;
};

}  // namespace engine::sdl
