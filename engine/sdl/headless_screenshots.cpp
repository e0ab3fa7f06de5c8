/*
 * Draws the runtime's world off screen and saves it as a PNG, starting the SDL libraries and the
 * render target on the first write and reusing them afterwards.
 */
#include "engine/sdl/headless_screenshots.h"

#include "engine/app/runtime.h"
#include "engine/sdl/sdl_libraries.h"
#include "engine/sdl/software_target.h"

namespace engine::sdl {

HeadlessScreenshots::HeadlessScreenshots(Runtime& runtime, int width, int height,
                                         RendererOptions options)
    : runtime_(runtime), width_(width), height_(height), options_(std::move(options)) {}

HeadlessScreenshots::~HeadlessScreenshots() {
    // The target goes first, while the libraries it draws with are still loaded.
    target_.reset();
    libraries_.reset();
}

bool HeadlessScreenshots::write(const std::string& file, std::string& error) {
    // Setup is tried once: if it fails, libraries_ stays set and later writes report the same
    // error.
    if (!libraries_) {
        libraries_ = std::make_unique<SdlLibraries>(runtime_.log(), false);
        if (libraries_->ok())
            target_ = std::make_unique<SoftwareTarget>(width_, height_, runtime_.resources(),
                                                       runtime_.log(), options_);
    }
    if (!target_ || !target_->ok()) {
        error = "the software renderer could not start";
        return false;
    }
    target_->draw(runtime_.world());
    if (!target_->savePng(file, error)) return false;
    runtime_.log().info("screenshot ", file);
    return true;
}

ScriptRunner::ScreenshotWriter HeadlessScreenshots::writer() {
    // The callable holds this, so it must not be used after the object is gone.
    return [this](const std::string& file, std::string& error) { return write(file, error); };
}

}  // namespace engine::sdl
