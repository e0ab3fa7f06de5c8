#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/sdl/renderer.h"
#include "engine/sdl/sdl_input.h"

namespace engine::sdl {

struct WindowSettings {
    int width = 1334, height = 750;  // points
    std::string title = "sleuth";
    RendererOptions renderer;
};

// A resizable, high-DPI-aware window with its renderer. Needs the video subsystem open.
class Window {
  public:
    Window(const WindowSettings& settings, Resources& resources, Log& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    Renderer& renderer() { return *renderer_; }
    SDL_Window* sdl() const { return window_; }

    // Canvas mapping for input at the current window size.
    InputGeometry geometry(float referenceWidth, float referenceHeight) const;
    // What has been drawn since the last present, read back as a PNG.
    bool savePng(const std::string& file, std::string& error);
    void present() { SDL_RenderPresent(sdlRenderer_); }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine::sdl
