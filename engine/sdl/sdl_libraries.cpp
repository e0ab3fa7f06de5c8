/*
 * The constructor starts video on request, then SDL_image's PNG support and SDL_ttf. A failed
 * display or SDL_ttf leaves ok() false, while missing PNG support only logs a warning.
 */
#include "engine/sdl/sdl_libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/log.h"

namespace engine::sdl {

SdlLibraries::SdlLibraries(Log& log, bool video) {
    if (video) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            log.error("cannot open the display: ", SDL_GetError(),
                      " (run with --headless where there is none)");
            return;
        }
        // Set before SDL_ttf is tried, so the destructor closes video even when that step fails.
        video_ = true;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        log.warn("SDL_image without PNG support: ", IMG_GetError());
    if (TTF_Init() != 0) {
        log.error("cannot start SDL_ttf: ", TTF_GetError());
        return;
    }
    ttf_ = true;
    ok_ = true;
}

SdlLibraries::~SdlLibraries() {
    // SDL_image keeps no state worth closing; IMG_Quit would unload it for other users too.
    if (ttf_) TTF_Quit();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace engine::sdl
