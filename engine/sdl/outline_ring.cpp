/*
 * Makes a white outline for a picture by spreading its alpha over a disc and taking away what the
 * picture itself covers. The result is larger by the radius on each side: 10 by 6 with radius 2
 * gives 14 by 10.
 */
#include "engine/sdl/outline_ring.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::sdl {

SurfacePtr outlineRing(const SDL_Surface* picture, int radius) {
    int w = picture->w, h = picture->h, r = std::max(1, radius);
    SurfacePtr ring = makeRgbaSurface(w + 2 * r, h + 2 * r);
    if (!ring) return ring;
    auto alphaAt = [&](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return static_cast<const Uint8*>(
            picture->pixels)[std::ptrdiff_t(y) * picture->pitch + x * 4 + 3];
    };
    // Half-widths of the disc's rows.
    std::vector<int> span(std::size_t(2 * r + 1));
    // For a radius of 2 the rows get half-widths 0, 1, 2, 1, 0.
    for (int dy = -r; dy <= r; ++dy)
        span[std::size_t(dy + r)] = int(std::floor(std::sqrt(float(r * r - dy * dy))));
    auto* out = static_cast<Uint8*>(ring->pixels);
    for (int y = 0; y < ring->h; ++y)
        for (int x = 0; x < ring->w; ++x) {
            int sx = x - r, sy = y - r;
            int inside = alphaAt(sx, sy);
            // An opaque picture pixel would leave the ring an alpha of 0, so the disc search is
            // skipped.
            if (inside == 255) continue;
            int grown = 0;
            for (int dy = -r; dy <= r && grown < 255; ++dy)
                for (int dx = -span[std::size_t(dy + r)]; dx <= span[std::size_t(dy + r)]; ++dx)
                    grown = std::max(grown, alphaAt(sx + dx, sy + dy));
            Uint8* p = out + std::ptrdiff_t(y) * ring->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            // With grown at 255 and inside at 100, the ring gets 155.
            p[3] = Uint8(grown * (255 - inside) / 255);
        }
    return ring;
}

}  // namespace engine::sdl
