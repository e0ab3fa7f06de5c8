/*
 * The constructor builds a surface, an SDL renderer on it and the engine's renderer on that,
 * stopping at the first failure. renderer_ is set only when all three exist, so after a failure
 * draw does nothing and savePng returns an error.
 */
#include "engine/sdl/software_target.h"

#include "engine/core/log.h"

namespace engine::sdl {

SoftwareTarget::SoftwareTarget(int width, int height, Resources& resources, Log& log,
                               RendererOptions options)
    : surface_(makeRgbaSurface(width, height)) {
    if (!surface_) {
        log.error("cannot make a ", width, "x", height, " drawing surface: ", SDL_GetError());
        return;
    }
    sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_.get());
    if (!sdlRenderer_) {
        log.error("cannot make the software renderer: ", SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, resources, log, std::move(options));
}

SoftwareTarget::~SoftwareTarget() {
    renderer_.reset();  // its textures belong to the SDL renderer
    // The surface is freed after this, as a member, so the SDL renderer never outlives the memory
    // it draws into.
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
}

void SoftwareTarget::draw(World& world, const DrawOptions& options) {
    if (renderer_) renderer_->draw(world, options);
}

bool SoftwareTarget::savePng(const std::string& file, std::string& error) const {
    if (!renderer_) {
        error = "no drawing surface";
        return false;
    }
    return sdl::savePng(surface_.get(), file, error);
}

}  // namespace engine::sdl
