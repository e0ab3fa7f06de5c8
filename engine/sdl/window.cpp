/*
 * Opens an SDL window, puts an SDL renderer on it and builds the engine's Renderer on top, which
 * exists only when both earlier steps worked. Input geometry and the PNG read-back go straight to
 * the SDL handles and measure the output in pixels, not window points. Check ok() before using
 * either.
 */
#include "engine/sdl/window.h"

#include "engine/core/log.h"

namespace engine::sdl {

Window::Window(const WindowSettings& settings, Resources& resources, Log& log) {
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log.error("cannot open a window: ", SDL_GetError());
        // Leaves renderer_ null, which is how ok() reports the failure.
        return;
    }
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!sdlRenderer_) {
        log.warn("no accelerated renderer (", SDL_GetError(), "); drawing in software");
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer_) {
        log.error("cannot make a renderer for the window: ", SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) log.info("window renderer: ", info.name);
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, resources, log, settings.renderer);
}

Window::~Window() {
    // Torn down in reverse order of creation: the Renderer was built on the SDL renderer, and that
    // one on the window.
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
}

InputGeometry Window::geometry(float referenceWidth, float referenceHeight) const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    InputGeometry g;
    g.box = {float(pw), float(ph), referenceWidth, referenceHeight};
    // 2668 output pixels across 1334 points give 2. A zero-sized window falls back to 1 instead of
    // dividing by zero.
    g.pixelsPerPointX = ww > 0 ? float(pw) / float(ww) : 1;
    g.pixelsPerPointY = wh > 0 ? float(ph) / float(wh) : 1;
    return g;
}

bool Window::savePng(const std::string& file, std::string& error) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    SurfacePtr s = makeRgbaSurface(w, h);
    if (!s || SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels,
                                   s->pitch) != 0) {
        error = std::string("cannot read the window's pixels: ") + SDL_GetError();
        return false;
    }
    // Window pixels carry no meaningful alpha.
    auto* px = static_cast<Uint8*>(s->pixels);
    // Rows are stepped by pitch, which can be larger than w * 4; byte 3 of each RGBA32 pixel is
    // its alpha.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[std::ptrdiff_t(y) * s->pitch + x * 4 + 3] = 255;
    return sdl::savePng(s.get(), file, error);
}

}  // namespace engine::sdl
