#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine::sdl {

// A character some text needs that the font has no glyph for.
struct MissingGlyph {
    char32_t character;
    std::size_t firstText;  // index of the first text that uses it
};

// The characters of `texts` (UTF-8) the TrueType font `fontFile` cannot draw, in order of first
// use; control characters are left out. `error` says why the font could not be opened.
std::vector<MissingGlyph> missingGlyphs(const std::string& fontFile,
                                        const std::vector<std::string>& texts, std::string& error);

}  // namespace engine::sdl
