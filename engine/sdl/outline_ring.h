#pragma once

#include "engine/sdl/surface.h"

namespace engine::sdl {

// A white ring around the shape of an RGBA32 picture: the picture's alpha grown by `radius`
// pixels (a disc), less the picture itself, so see-through parts of the picture stay clear. The
// result is `radius` pixels larger than the picture on every side.
SurfacePtr outlineRing(const SDL_Surface* picture, int radius);

}  // namespace engine::sdl
