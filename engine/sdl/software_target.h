/*
 * Pairs a surface in memory with a renderer that draws into it, so that after draw the result can
 * be read pixel by pixel or saved. ok() must be true before renderer() is used, since that
 * dereferences a pointer left null by a failed construction.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/sdl/renderer.h"
#include "engine/sdl/surface.h"

namespace engine::sdl {

// Draws frames into memory with SDL's software renderer: screenshots and tests need no display.
class SoftwareTarget {
  public:
    SoftwareTarget(int width, int height, Resources& resources, Log& log,
                   RendererOptions options = {});
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    Renderer& renderer() { return *renderer_; }
    SDL_Surface* surface() const { return surface_.get(); }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

    void draw(World& world, const DrawOptions& options = {});
    SDL_Color pixel(int x, int y) const { return pixelAt(surface_.get(), x, y); }
    bool savePng(const std::string& file, std::string& error) const;

  private:
    SurfacePtr surface_;
    // Owned although raw: the destructor destroys it after renderer_ and before surface_.
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine::sdl
