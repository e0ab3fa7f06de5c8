#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A transparent RGBA32 surface (bytes R, G, B, A in memory); null when SDL refuses.
SurfacePtr makeRgbaSurface(int width, int height);
// The same pixels as RGBA32; takes ownership of `s`.
SurfacePtr toRgba(SDL_Surface* s);

// Draws `src` (RGBA32) over `dst` (RGBA32) at (x, y) with straight-alpha "over" compositing, so a
// transparent destination takes the source colour unchanged. `tint` multiplies the source.
void blendOver(SDL_Surface* dst, const SDL_Surface* src, const SDL_Rect& from, int x, int y,
               Color tint = Color::white());

// RGBA of one pixel of an RGBA32 surface; transparent black outside it.
SDL_Color pixelAt(const SDL_Surface* s, int x, int y);

bool savePng(SDL_Surface* s, const std::string& file, std::string& error);

}  // namespace engine::sdl
