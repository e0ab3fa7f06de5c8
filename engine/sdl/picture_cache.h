#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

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
        int width = 0, height = 0;
    };

    PictureCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}

    const Picture* get(const std::string& file);
    // A white ring `radius` texels wide around the picture's shape, as large as the picture plus
    // the radius on every side; made on first use.
    SDL_Texture* ring(const std::string& file, int radius);
    std::size_t decoded() const { return decoded_; }
    void clear() {
        rings_.clear();
        pictures_.clear();
    }

  private:
    TexturePtr upload(SDL_Surface* rgba);

    SDL_Renderer* renderer_;
    Log& log_;
    std::unordered_map<std::string, Picture> pictures_;
    std::map<std::pair<std::string, int>, TexturePtr> rings_;
    std::size_t decoded_ = 0;
};

}  // namespace engine::sdl
