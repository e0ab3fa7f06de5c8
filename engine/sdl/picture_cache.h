#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/sdl/surface.h"

namespace engine {
class Log;
}

namespace engine::sdl {

// Picture textures of one SDL renderer, decoded on first use and kept by file. A file that cannot
// be decoded is reported once and then drawn as nothing.
class PictureCache {
  public:
    struct Picture {
        TexturePtr texture;
        TexturePtr silhouette;  // the same alpha in white, for outlines; made on demand
        int width = 0, height = 0;
    };

    PictureCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}

    const Picture* get(const std::string& file);
    SDL_Texture* silhouette(const std::string& file);
    std::size_t decoded() const { return decoded_; }
    void clear() { pictures_.clear(); }

  private:
    TexturePtr upload(SDL_Surface* rgba);

    SDL_Renderer* renderer_;
    Log& log_;
    std::unordered_map<std::string, Picture> pictures_;
    std::size_t decoded_ = 0;
};

}  // namespace engine::sdl
