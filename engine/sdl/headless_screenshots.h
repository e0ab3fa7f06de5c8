#pragma once

#include <memory>
#include <string>

#include "engine/app/script.h"
#include "engine/sdl/renderer.h"

namespace engine {
class Runtime;
}

namespace engine::sdl {

class SdlLibraries;
class SoftwareTarget;

// PNG pictures of a runtime's current frame drawn with the software renderer, so screenshots
// work with no display. The renderer is made on the first picture.
class HeadlessScreenshots {
  public:
    HeadlessScreenshots(Runtime& runtime, int width, int height, RendererOptions options = {});
    ~HeadlessScreenshots();

    bool write(const std::string& file, std::string& error);
    ScriptRunner::ScreenshotWriter writer();

  private:
    Runtime& runtime_;
    int width_, height_;
    RendererOptions options_;
    std::unique_ptr<SdlLibraries> libraries_;
    std::unique_ptr<SoftwareTarget> target_;
};

}  // namespace engine::sdl
