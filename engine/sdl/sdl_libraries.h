#pragma once

namespace engine {
class Log;
}

namespace engine::sdl {

// Holds SDL, SDL_image and SDL_ttf open for as long as it lives. The video subsystem is only
// needed for a window; pictures, texts and the software renderer work without it.
class SdlLibraries {
  public:
    SdlLibraries(Log& log, bool video);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool ok() const { return ok_; }

  private:
    bool video_ = false;
    bool ttf_ = false;
    bool ok_ = false;
};

}  // namespace engine::sdl
