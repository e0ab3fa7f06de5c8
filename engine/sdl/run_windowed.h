#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/app/script.h"
#include "engine/sdl/window.h"

union SDL_Event;

namespace engine {
class Runtime;
}

namespace engine::sdl {

struct WindowOptions {
    WindowSettings window;
    int frames = 0;                  // > 0: close after this many frames
    std::optional<float> frameTime;  // a fixed frame time instead of the measured one
    std::string screenshot;          // PNG of the last frame
    bool inspector = false;          // F1 shows the node under the pointer, F2 copies its tap step
};

// Instead of the interactive loop, a driver (a play script) steps the runtime itself; every frame
// it makes is shown, and its screenshots read the window.
using WindowDriver = std::function<int(const ScriptRunner::ScreenshotWriter&)>;

// Opens the window and runs the game in it until it is closed or quits: input turned into the
// engine's events, a frame drawn each step, sleeping down to the world's target frame rate.
// Returns the process exit code.
int runWindowed(Runtime& runtime, const WindowOptions& options, const WindowDriver& driver = {});

// Seconds to sleep after a frame that took `elapsed` to reach `targetFrameRate` (<= 0: none).
double frameSleep(double elapsed, int targetFrameRate);

// Whether an SDL window event (SDL_WINDOWEVENT_*) may have lost what the window showed.
bool windowEventNeedsRedraw(int windowEvent);

// Whether an SDL event sends the app to the background (a phone's home key, a call, the window
// losing focus or minimised), brings it back, or neither.
enum class AppVisibility { Unchanged, Background, Foreground };
AppVisibility appVisibilityChange(const SDL_Event& e);

}  // namespace engine::sdl
