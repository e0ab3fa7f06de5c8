#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Log;

struct BmFontGlyph {
    int id = 0;                               // code point
    int x = 0, y = 0, width = 0, height = 0;  // on the page picture, pixels, y down
    int xoffset = 0, yoffset = 0;             // from the pen position and the line top
    int xadvance = 0;
    int page = 0;
    int channel = 15;
};

struct BmFontKerning {
    int first = 0, second = 0, amount = 0;
};

// A bitmap-font description (AngelCode BMFont, text or XML form) with its glyphs in file order.
struct BmFont {
    // info
    std::string face;
    int size = 0;  // negative in some files: then it matches the character height
    bool bold = false, italic = false, unicode = false;
    int padding[4] = {0, 0, 0, 0};  // up, right, down, left
    int spacing[2] = {0, 0};
    int outline = 0;
    // common
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0, scaleH = 0;  // size of each page picture
    int pageCount = 0;
    std::vector<std::string> pages;  // picture file of each page id, relative to the description
    std::vector<BmFontGlyph> glyphs;
    std::vector<BmFontKerning> kernings;

    const BmFontGlyph* glyph(int id) const;
    int kerning(int first, int second) const;
    // The nominal pixel size the glyphs were made at.
    int nominalSize() const { return size != 0 ? (size < 0 ? -size : size) : lineHeight; }

    // Rebuilds the lookups after glyphs or kernings changed.
    void buildIndex();

  private:
    std::unordered_map<int, std::size_t> glyphIndex_;
    std::unordered_map<long long, int> kerningIndex_;
};

// Parses a description. Bad lines and glyphs are skipped with a diagnostic naming `name` and the
// line; a description without a usable common line or page is refused (nullopt).
std::optional<BmFont> parseBmFont(std::string_view text, std::string_view name, Log& log);

// Where a glyph is drawn relative to the pen position and the line top (y down), and what part of
// its page it shows. Some fonts are drawn with every glyph starting at the line top: ignoreYOffset.
struct BmGlyphQuad {
    Rect source;  // page pixels, x/y the top-left corner
    Rect dest;    // x/y the top-left corner
    int page = 0;
};
BmGlyphQuad glyphQuad(const BmFontGlyph& glyph, bool ignoreYOffset);

}  // namespace engine
