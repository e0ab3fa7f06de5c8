#include "engine/sdl/picture_cache.h"

#include <SDL_image.h>

#include "engine/core/log.h"

namespace engine::sdl {

TexturePtr PictureCache::upload(SDL_Surface* rgba) {
    TexturePtr t(SDL_CreateTextureFromSurface(renderer_, rgba));
    if (t) {
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    }
    return t;
}

const PictureCache::Picture* PictureCache::get(const std::string& file) {
    if (auto it = pictures_.find(file); it != pictures_.end())
        return it->second.texture ? &it->second : nullptr;
    Picture& p = pictures_[file];
    SurfacePtr s = toRgba(IMG_Load(file.c_str()));
    if (!s) {
        log_.error("cannot decode picture ", file, ": ", IMG_GetError());
        return nullptr;
    }
    p.texture = upload(s.get());
    if (!p.texture) {
        log_.error("cannot make a texture of ", file, ": ", SDL_GetError());
        return nullptr;
    }
    p.width = s->w;
    p.height = s->h;
    ++decoded_;
    return &p;
}

SDL_Texture* PictureCache::silhouette(const std::string& file) {
    const Picture* known = get(file);
    if (!known) return nullptr;
    Picture& p = pictures_[file];
    if (p.silhouette) return p.silhouette.get();
    SurfacePtr s = toRgba(IMG_Load(file.c_str()));
    if (!s) return nullptr;
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint8* q = px + std::ptrdiff_t(y) * s->pitch + x * 4;
            q[0] = q[1] = q[2] = 255;
        }
    p.silhouette = upload(s.get());
    return p.silhouette.get();
}

}  // namespace engine::sdl
