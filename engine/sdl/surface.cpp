/*
 * Creates, converts, blends, reads and saves surfaces of four bytes a pixel. blendOver and pixelAt
 * address those bytes directly without checking the format, so their surfaces have to come from
 * makeRgbaSurface or go through toRgba first.
 */
#include "engine/sdl/surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine::sdl {

SurfacePtr makeRgbaSurface(int width, int height) {
    // A side of zero or less becomes 1: asking for 0 by 20 gives 1 by 20.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                SDL_PIXELFORMAT_RGBA32));
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

SurfacePtr toRgba(SDL_Surface* s) {
    SurfacePtr owned(s);
    // Null and RGBA32 surfaces pass straight through; otherwise the original is freed on return,
    // once the conversion has read it.
    if (!s || s->format->format == SDL_PIXELFORMAT_RGBA32) return owned;
    return SurfacePtr(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
}

namespace {
Uint8* row(const SDL_Surface* s, int y) {
    return static_cast<Uint8*>(s->pixels) + std::ptrdiff_t(y) * s->pitch;
}
}  // namespace

void blendOver(SDL_Surface* dst, const SDL_Surface* src, const SDL_Rect& from, int x, int y,
               Color tint) {
    const SDL_Rect& r = from;
    // The part of `from` that lies inside both surfaces.
    int x0 = std::max({0, r.x, r.x - x}), y0 = std::max({0, r.y, r.y - y});
    // With r.x 0, r.w 10, x -3 and a destination 5 wide, x0 is 3 and x1 is 8: source columns 3 to
    // 7 land on columns 0 to 4.
    int x1 = std::min({src->w, r.x + r.w, r.x + dst->w - x});
    int y1 = std::min({src->h, r.y + r.h, r.y + dst->h - y});
    if (x1 <= x0 || y1 <= y0) return;
    for (int sy = y0; sy < y1; ++sy) {
        const Uint8* sp = row(src, sy) + x0 * 4;
        Uint8* dp = row(dst, sy - r.y + y) + (x0 - r.x + x) * 4;
        for (int sx = x0; sx < x1; ++sx, sp += 4, dp += 4) {
            float sa = float(sp[3]) / 255.0f * tint.a;
            if (sa <= 0) continue;
            float da = float(dp[3]) / 255.0f;
            // The share of the old pixel that still shows. With sa 0.5 and da 0.5, keep is 0.25
            // and oa 0.75, so a source value of 255 over 0 gives 170. The skip above for sa of
            // zero also keeps oa from being zero in the division.
            float keep = da * (1 - sa);
            float oa = sa + keep;
            auto mix = [&](int i, float t) {
                float v = (float(sp[i]) * t * sa + float(dp[i]) * keep) / oa;
                dp[i] = Uint8(std::clamp(v + 0.5f, 0.0f, 255.0f));
            };
            mix(0, tint.r);
            mix(1, tint.g);
            mix(2, tint.b);
            dp[3] = Uint8(std::clamp(oa * 255 + 0.5f, 0.0f, 255.0f));
        }
    }
}

SDL_Color pixelAt(const SDL_Surface* s, int x, int y) {
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
    const Uint8* p = row(s, y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool savePng(SDL_Surface* s, const std::string& file, std::string& error) {
    if (!s) {
        error = "nothing drawn";
        return false;
    }
    // A script names where its pictures go; the folder need not exist yet.
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ec;
    // create_directories returns false for a folder that already exists, so is_directory is asked
    // first. A bare file name has no folder and skips both.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec) &&
        !std::filesystem::create_directories(folder, ec)) {
        error = "cannot create the folder " + folder.string() + ": " + ec.message();
        return false;
    }
    if (IMG_SavePNG(s, file.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine::sdl
