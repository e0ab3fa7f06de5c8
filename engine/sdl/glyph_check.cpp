/*
 * Reports each printable character the font lacks once, with the first text that uses it. SDL_ttf
 * is started only if it is not already running, and is shut down on the way out only in that case,
 * so a caller's own session survives.
 */
#include "engine/sdl/glyph_check.h"

#include <SDL_ttf.h>

#include <set>

#include "engine/render/text_layout.h"

namespace engine::sdl {

namespace {

// Whether a glyph exists does not depend on size; opening a font just requires one.
constexpr int kProbeSize = 16;

}  // namespace

std::vector<MissingGlyph> missingGlyphs(const std::string& fontFile,
                                        const std::vector<std::string>& texts, std::string& error) {
    std::vector<MissingGlyph> missing;
    bool started = false;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            error = TTF_GetError();
            return missing;
        }
        started = true;
    }
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), kProbeSize);
    if (!font) {
        error = TTF_GetError();
        if (started) TTF_Quit();
        return missing;
    }
    std::set<char32_t> seen;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const std::string& s = texts[t];
        for (std::size_t i = 0; i < s.size();) {
            char32_t c = decodeUtf8(s, i);
            // Control characters such as a newline (0x0A) are dropped before they reach seen.
            if (c < 0x20 || (c >= 0x7f && c < 0xa0) || !seen.insert(c).second) continue;
            if (!TTF_GlyphIsProvided32(font, Uint32(c))) missing.push_back({c, t});
        }
    }
    TTF_CloseFont(font);
    if (started) TTF_Quit();
    return missing;
}

}  // namespace engine::sdl
