/*
 * Turns picture files into textures of one SDL renderer and remembers both successes and failures,
 * so a file that failed is not tried again until clear(). get() serves the plain picture. ring()
 * decodes the file a second time, because get() keeps only the texture and growing an outline
 * needs the pixels.
 */
#include "engine/sdl/picture_cache.h"

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/sdl/outline_ring.h"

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
    // The entry is made before decoding, so a failure leaves it without a texture and later calls
    // return null without logging again.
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

SDL_Texture* PictureCache::ring(const std::string& file, int radius) {
    auto key = std::make_pair(file, radius);
    if (auto it = rings_.find(key); it != rings_.end()) return it->second.get();
    TexturePtr& t = rings_[key];
    // get() reports a bad file; the null entry just added to rings_ then answers later calls.
    if (!get(file)) return nullptr;
    SurfacePtr s = toRgba(IMG_Load(file.c_str()));
    if (!s) return nullptr;
    SurfacePtr r = outlineRing(s.get(), radius);
    if (r) t = upload(r.get());
    return t.get();
}

}  // namespace engine::sdl
