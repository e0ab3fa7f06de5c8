/*
 * Runs the game in an SDL window, either in its own loop or under a driver that steps the world.
 * An interactive frame collects events, steps the runtime, shows the result and sleeps away the
 * rest of the frame's time; a driven run does the event, show and sleep parts from the world's
 * frameDone signal. Drawing is skipped while the draw list and output size keep the same
 * fingerprint, unless damaged_ says the window may have lost its contents. In the background the
 * interactive loop stops stepping and waits for events.
 */
#include "engine/sdl/run_windowed.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/app/frame_clock.h"
#include "engine/app/inspector.h"
#include "engine/app/runtime.h"
#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/sdl/sdl_libraries.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"

namespace engine::sdl {

// At 60 frames per second a frame that took 0.010 s leaves about 0.0067 s; one that overran its
// slot gives 0, never a negative sleep.
double frameSleep(double elapsed, int targetFrameRate) {
    if (targetFrameRate <= 0) return 0;
    return std::max(0.0, 1.0 / targetFrameRate - elapsed);
}

bool windowEventNeedsRedraw(int windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return true;
        default:
            return false;
    }
}

// Losing focus counts as going to the background on the desktop too, not just being minimised.
// Only the completed return to the foreground is reported; the event announcing it falls through
// to Unchanged.
AppVisibility appVisibilityChange(const SDL_Event& e) {
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return AppVisibility::Background;
        case SDL_APP_DIDENTERFOREGROUND:
            return AppVisibility::Foreground;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    return AppVisibility::Background;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    return AppVisibility::Foreground;
                default:
                    return AppVisibility::Unchanged;
            }
        default:
            return AppVisibility::Unchanged;
    }
}

namespace {

constexpr double kMaxFrameTime = 0.25;
// How often a loop in the background looks for a quit that came without an event.
constexpr int kBackgroundWaitMs = 500;

// The canvas that pointer positions are measured against: the topmost one.
Letterbox inputReference(World& world) {
    Letterbox box;
    int best = 0;
    bool found = false;
    // Only active root nodes are looked at, and on equal sort order the later one wins: orders 0,
    // 5, 5 pick the last. With no canvas the Letterbox defaults stand.
    for (Node* r : world.roots())
        if (auto* c = r->get<Canvas>();
            c && r->activeInHierarchy() && (!found || c->sortOrder >= best)) {
            box.referenceWidth = c->referenceWidth;
            box.referenceHeight = c->referenceHeight;
            best = c->sortOrder;
            found = true;
        }
    return box;
}

// Holds references to the runtime, options and window, so all three must outlive it.
class WindowLoop {
  public:
    WindowLoop(Runtime& runtime, const WindowOptions& options, Window& window)
        : runtime_(runtime),
          options_(options),
          window_(window),
          input_(runtime.world().events()),
          frequency_(double(SDL_GetPerformanceFrequency())),
          clock_(kMaxFrameTime) {
        clock_.restart(seconds(SDL_GetPerformanceCounter()));
        SDL_StopTextInput();  // desktop SDL starts with text input on; fields turn it on
        if (options.inspector) inspector_ = std::make_unique<Inspector>(runtime.world());
    }

    // Returns the process exit code. Leaving the loop by close or quit still writes the requested
    // screenshot below, and a PNG that cannot be written gives 1.
    int interactive() {
        for (int frame = 1; !runtime_.quitRequested();) {
            Uint64 start = SDL_GetPerformanceCounter();
            if (!pumpEvents()) break;
            if (runtime_.inBackground()) {
                // No frames while nobody sees them: sleep until the system has news.
                SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
                continue;
            }
            if (resumed_) {
                // Restarting the clock keeps the time spent in the background from being measured
                // as one long frame.
                clock_.restart(seconds(start));
                resumed_ = false;
                damaged_ = true;
            }
            runtime_.step(frameTime(start));
            if (inspector_) inspector_->update();
            ++frame;
            bool last = options_.frames > 0 && frame >= options_.frames;
            // Only the last frame passes a file name, and show() fails only when that PNG cannot
            // be written.
            if (!show(last ? options_.screenshot : "")) return 1;
            if (last) return 0;
            pace(start);
        }
        // Closed or quit before a frame count was reached: the last frame is what was on screen.
        if (options_.screenshot.empty()) return 0;
        std::string error;
        if (screenshot(options_.screenshot, error)) return 0;
        runtime_.log().error("screenshot ", options_.screenshot, ": ", error);
        return 1;
    }

    int driven(const WindowDriver& driver) {
        // The driver steps the world; each finished frame is shown as it would be when played.
        int listener = runtime_.world().frameDone.add([this] {
            Uint64 start = SDL_GetPerformanceCounter();
            // Real mouse and touch input is dropped so it cannot disturb the driver's steps. The
            // driver owns the loop, so closing the window is passed on as a quit request.
            if (!pumpEvents(/*pointer=*/false)) runtime_.platform().quit();
            show("");
            pace(start);
        });
        int code = driver([this](const std::string& file, std::string& error) {
            return screenshot(file, error);
        });
        // The listener captures this object, so it must be gone before the loop is destroyed.
        runtime_.world().frameDone.remove(listener);
        return code;
    }

  private:
    double seconds(Uint64 counter) const { return double(counter) / frequency_; }

    float frameTime(Uint64 start) {
        // The clock is asked even when a fixed frame time replaces its answer.
        float measured = clock_.frameTime(seconds(start));
        return options_.frameTime ? *options_.frameTime : measured;
    }

    bool pumpEvents(bool pointer = true) {
        InputGeometry g = geometry();
        SDL_Event e;
        bool open = true;
        while (SDL_PollEvent(&e)) {
            bool isPointer = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
                             e.type == SDL_MOUSEMOTION || e.type == SDL_FINGERDOWN ||
                             e.type == SDL_FINGERUP || e.type == SDL_FINGERMOTION;
            if (!pointer && isPointer) continue;
            if (e.type == SDL_WINDOWEVENT && windowEventNeedsRedraw(e.window.event))
                damaged_ = true;
            if (e.type == SDL_KEYDOWN && inspector_ && inspectorKey(e.key.keysym.sym)) continue;
            if (pointer) followVisibility(appVisibilityChange(e));
            // handle() stands on the left of && so that it runs for every remaining event even
            // after one has asked to close; the other order would skip them.
            open = input_.handle(e, g) && open;
        }
        return open;
    }

    bool inspectorKey(SDL_Keycode key) {
        if (key == SDLK_F1) {
            inspector_->toggle();
            return true;
        }
        // While the inspector is hidden F2 is not consumed and reaches the game like other keys.
        if (key == SDLK_F2 && inspector_->shown()) {
            SDL_SetClipboardText(inspector_->tapStep().c_str());
            runtime_.log().info("inspector: copied \"", inspector_->tapStep(), "\"");
            return true;
        }
        return false;
    }

    // Only the interactive loop goes to the background; a driven one makes its own frames, and
    // a run of a set number of frames (a measurement, a check) counts frames, not time seen.
    void followVisibility(AppVisibility change) {
        if (options_.frames > 0) return;
        if (change == AppVisibility::Background) {
            // Several events can report the background in a row, and each calls this. The way back
            // is guarded by inBackground(), so a focus event at startup does not count as a
            // resume.
            runtime_.enterBackground();
        } else if (change == AppVisibility::Foreground && runtime_.inBackground()) {
            runtime_.enterForeground();
            resumed_ = true;
        }
    }

    InputGeometry geometry() {
        Letterbox ref = inputReference(runtime_.world());
        return window_.geometry(ref.referenceWidth, ref.referenceHeight);
    }

    // Tells SDL whether a focused field wants text, and where it is on screen. The field's box is
    // centred on its node's origin, so it starts at minus half its size before the world matrix is
    // applied.
    void syncTextInput() {
        Node* selected = runtime_.world().events().selected();
        auto* field = selected ? selected->get<InputField>() : nullptr;
        bool focused = field && field->focused();
        SDL_Rect r{0, 0, 0, 0};
        if (focused) {
            InputGeometry g = geometry();
            Rect b =
                boundsOf(selected->worldMatrix(), {-selected->size().x / 2, -selected->size().y / 2,
                                                   selected->size().x, selected->size().y});
            Vec2 tl = g.box.toWindow({b.x, b.y + b.h}), br = g.box.toWindow({b.x + b.w, b.y});
            // toWindow() gives pixels while SDL wants window points: x 300 at 2 pixels per point
            // becomes 150.
            r = {int(tl.x / g.pixelsPerPointX), int(tl.y / g.pixelsPerPointY),
                 int((br.x - tl.x) / g.pixelsPerPointX), int((br.y - tl.y) / g.pixelsPerPointY)};
        }
        input_.syncTextInput(focused, r);
    }

    bool show(const std::string& screenshotFile) {
        syncTextInput();
        DrawOptions extras;
        extras.composition = input_.composition();
        DrawList list = buildDrawList(runtime_.world(), extras);
        // An unchanged frame is not drawn again, so a game waiting for a tap costs little; the
        // window events that can lose what is on screen (exposed, resized, restored) redraw it.
        std::uint64_t print = fingerprint(list);
        SDL_Point size = window_.renderer().outputSize();
        // The size is mixed in so that a resize alone forces a redraw. Width sits in the upper 32
        // bits and height in the lower, so 1280 by 720 and 720 by 1280 do not look the same.
        print ^= (std::uint64_t(unsigned(size.x)) << 32 | unsigned(size.y)) * 0x9e3779b97f4a7c15ull;
        if (screenshotFile.empty() && print == lastPrint_ && !damaged_) return true;
        lastPrint_ = print;
        damaged_ = false;
        window_.renderer().draw(list);
        bool ok = true;
        if (!screenshotFile.empty()) {
            std::string error;
            // Pixels are read before present(), because SDL does not keep the back buffer's
            // contents after presenting.
            ok = window_.savePng(screenshotFile, error);
            if (ok)
                runtime_.log().info("screenshot ", screenshotFile);
            else
                runtime_.log().error("screenshot ", screenshotFile, ": ", error);
        }
        window_.present();
        return ok;
    }

    // Always draws afresh instead of trusting the fingerprint, and leaves out text still being
    // composed.
    bool screenshot(const std::string& file, std::string& error) {
        window_.renderer().draw(runtime_.world());
        bool ok = window_.savePng(file, error);
        window_.present();
        if (ok) runtime_.log().info("screenshot ", file);
        return ok;
    }

    void pace(Uint64 start) {
        double elapsed = double(SDL_GetPerformanceCounter() - start) / frequency_;
        double sleep = frameSleep(elapsed, runtime_.world().time().targetFrameRate);
        // The cast drops the fraction of a millisecond, so 0.0067 s asks for 6 ms and not for more
        // than is left.
        if (sleep > 0) SDL_Delay(Uint32(sleep * 1000));
    }

    Runtime& runtime_;
    const WindowOptions& options_;
    Window& window_;
    SdlInput input_;
    double frequency_;
    FrameClock clock_;
    bool resumed_ = false;
    std::uint64_t lastPrint_ = 0;
    bool damaged_ = true;  // the window's contents may be lost: draw even an unchanged frame
    std::unique_ptr<Inspector> inspector_;
};

}  // namespace

int runWindowed(Runtime& runtime, const WindowOptions& options, const WindowDriver& script) {
    // Hints are set before the libraries start, because SDL reads the DPI setting when video is
    // initialised.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Android's back key comes to the game as SDLK_AC_BACK instead of finishing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SdlLibraries libraries(runtime.log(), true);
    if (!libraries.ok()) return 1;
    // The name is null when no video driver is active, and a std::string must not be built from
    // null.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy")
        runtime.log().warn("video driver '", driver, "': the window is not shown anywhere");
    Window window(options.window, runtime.resources(), runtime.log());
    if (!window.ok()) return 1;
    // Locals are destroyed in reverse, so the loop goes before the window and the window before
    // the SDL libraries.
    WindowLoop loop(runtime, options, window);
    return script ? loop.driven(script) : loop.interactive();
}

}  // namespace engine::sdl
