/*
 * Each SDL event goes through handle, which queues pointer events in canvas units, passes text and
 * keys to the event system and returns false only for a quit or a window close. Finger events take
 * a side path through finger. The held finger and the composition are remembered between events,
 * so events have to be handled in the order they arrive. syncTextInput switches SDL's text input
 * on and off and shares the composition with handle.
 */
#include "engine/sdl/sdl_input.h"

#include "engine/input/event_system.h"

namespace engine::sdl {

void SdlInput::finger(const SDL_TouchFingerEvent& e, Uint32 type, const InputGeometry& g) {
    using Raw = EventSystem::Raw;
    if (e.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's touch copies of the mouse
    if (type == SDL_FINGERDOWN) {
        if (finger_) return;
        finger_ = e.fingerId;
    } else if (finger_ != e.fingerId) {
        // Also taken when no finger is held, because an empty optional differs from any id; a
        // stray move or lift then queues nothing.
        return;
    }
    bool up = type == SDL_FINGERUP;
    if (up) finger_.reset();
    Raw kind = type == SDL_FINGERDOWN ? Raw::Down : up ? Raw::Up : Raw::Move;
    events_.queue(kind, g.fromNormalised(e.x, e.y), kFingerPointer, true);
}

bool SdlInput::handle(const SDL_Event& e, const InputGeometry& g) {
    using Raw = EventSystem::Raw;
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            return e.window.event != SDL_WINDOWEVENT_CLOSE;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events too; the copies SDL makes for the mouse are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            events_.queue(e.type == SDL_MOUSEBUTTONDOWN ? Raw::Down : Raw::Up,
                          g.fromPoints(float(e.button.x), float(e.button.y)), 0, false);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            events_.queue(Raw::Move, g.fromPoints(float(e.motion.x), float(e.motion.y)), 0, false);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            finger(e.tfinger, e.type, g);
            break;
        case SDL_TEXTINPUT:
            // Committed text ends the composition, so key presses act on the field again from here
            // on.
            composition_.clear();
            events_.textInput(e.text.text);
            break;
        case SDL_TEXTEDITING:
            composition_ = e.edit.text;
            break;
        case SDL_KEYDOWN:
            // While an input method composes, its own keys edit the composition.
            if (!composition_.empty()) break;
            if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) &&
                !e.key.repeat)
                events_.queueBack();
            if (e.key.keysym.sym == SDLK_BACKSPACE) events_.keyBackspace();
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                events_.keyEnter();
            break;
        default:
            break;
    }
    return true;
}

void SdlInput::syncTextInput(bool fieldFocused, const SDL_Rect& fieldRect) {
    if (fieldFocused) {
        SDL_Rect r = fieldRect;
        SDL_SetTextInputRect(&r);
        // Started only on the change to focused, while the rectangle above is set on every call so
        // that it follows a field that moves.
        if (!textInputOn_) SDL_StartTextInput();
    } else if (textInputOn_) {
        SDL_StopTextInput();
        // An unfinished composition left here would keep blocking key presses in handle.
        composition_.clear();
    }
    textInputOn_ = fieldFocused;
}

}  // namespace engine::sdl
