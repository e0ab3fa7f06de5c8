#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/ui/canvas.h"

namespace engine {
class EventSystem;
}

namespace engine::sdl {

// How window coordinates map to canvas units: SDL reports the mouse in window points, the
// renderer draws in pixels (more of them on high-DPI screens), and the canvas is letterboxed into
// those pixels.
struct InputGeometry {
    Letterbox box;  // in output pixels
    float pixelsPerPointX = 1, pixelsPerPointY = 1;

    Vec2 fromPoints(float x, float y) const {
        return box.toCanvas({x * pixelsPerPointX, y * pixelsPerPointY});
    }
    Vec2 fromNormalised(float x, float y) const {
        return box.toCanvas({x * box.windowWidth, y * box.windowHeight});
    }
};

// Turns SDL events into the engine's input: mouse and fingers into queued pointer events (the
// mouse is pointer 0, a finger pointer 1; while one finger is down the others are ignored, so a
// palm or a second finger never doubles a tap), text and input-method composition into
// the focused text field, Esc and a phone's back key into the back button, and the close button
// into a quit.
class SdlInput {
  public:
    explicit SdlInput(EventSystem& events) : events_(events) {}

    // Returns false when the event asks the program to close.
    bool handle(const SDL_Event& e, const InputGeometry& geometry);

    // Opens or closes text input (and the on-screen keyboard or input method) as a text field
    // gains or loses the keyboard; `fieldRect` is the field in window points.
    void syncTextInput(bool fieldFocused, const SDL_Rect& fieldRect);

    const std::string& composition() const { return composition_; }

    static constexpr int kFingerPointer = 1;

  private:
    void finger(const SDL_TouchFingerEvent& e, Uint32 type, const InputGeometry& g);

    EventSystem& events_;
    std::optional<SDL_FingerID> finger_;  // the finger that presses
    std::string composition_;
    bool textInputOn_ = false;
};

}  // namespace engine::sdl
