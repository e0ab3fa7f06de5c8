/*
 * Turns the engine's pointer and selection events into calls of per-object callback slots, and
 * lets handlers be attached by a text key. handlesPointer() says which kinds the hook takes,
 * onPointer() passes an event to its slot, and update() repeats onPress between Down and Up. Keys
 * that name a control event bypass the slots: replaceControlListener() puts the action on the
 * Button, Slider or InputField of the same object instead.
 */
#include "game/level/pointer_hook.h"

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"

namespace game {

using engine::PointerKind;

bool PointerHook::handlesPointer(PointerKind kind) const {
    switch (kind) {
        case PointerKind::Click:
        case PointerKind::Down:
        case PointerKind::Up:
        case PointerKind::Enter:
        case PointerKind::Exit:
        case PointerKind::Select:
        case PointerKind::UpdateSelected:
        case PointerKind::BeginDrag:  // so a drag that starts here stays here
        case PointerKind::Drag:
            return true;
        case PointerKind::EndDrag:
            return false;
    }
    return false;
}

// An empty slot is normal: the hook still takes the event, but nothing is called.
void PointerHook::call(const VoidDelegate& fn, const engine::PointerEvent* data) {
    if (fn) fn(&node(), data);
}

void PointerHook::onPointer(const engine::PointerEvent& e) {
    switch (e.kind) {
        case PointerKind::Click:
            return call(onClick, &e);
        case PointerKind::Down:
            // Set before the callback, so onDown already sees the object as pressed. Exit leaves
            // the flag alone, so a pointer that slides off while held keeps onPress running until
            // Up.
            isPress = true;
            return call(onDown, &e);
        case PointerKind::Up:
            isPress = false;
            return call(onUp, &e);
        case PointerKind::Enter:
            return call(onEnter, &e);
        case PointerKind::Exit:
            return call(onExit, &e);
        case PointerKind::Select:
            return call(onSelect, &e);
        case PointerKind::UpdateSelected:
            return call(onUpdateSelect, &e);
        case PointerKind::Drag:
            return call(onDrag, &e);
        case PointerKind::BeginDrag:
        case PointerKind::EndDrag:
            return;
    }
}

void PointerHook::update(float) {
    if (isPress) call(onPress, be);
}

// Returns a member pointer, not a callback, so one static table serves every hook and the caller
// applies the result to a particular one. Matching is exact: "onclick" gives null.
PointerHook::Slot PointerHook::slotFor(std::string_view key) {
    static constexpr std::array<std::pair<std::string_view, Slot>, 9> kSlots{{
        {"onClick", &PointerHook::onClick},
        {"onDown", &PointerHook::onDown},
        {"onUp", &PointerHook::onUp},
        {"onEnter", &PointerHook::onEnter},
        {"onExit", &PointerHook::onExit},
        {"onSelect", &PointerHook::onSelect},
        {"onUpdateSelect", &PointerHook::onUpdateSelect},
        {"onDrag", &PointerHook::onDrag},
        {"onPress", &PointerHook::onPress},
    }};
    for (auto& [name, slot] : kSlots)
        if (name == key) return slot;
    return nullptr;
}

engine::Vec2 PointerHook::GetInutPosition(engine::World& world) {
    return world.events().pointerPosition();
}

namespace {

// A missing control only logs a warning; replaceControlListener() still returns true, so its
// caller does not go on to try the key as a slot.
template <class Control, class Replace>
void replaceOn(engine::Node& go, std::string_view key, const char* what, Replace replace) {
    if (auto* control = go.get<Control>())
        replace(*control);
    else
        go.world().log().warn("event hook: ", key, " needs ", what, " on ", go.path());
}

}  // namespace

bool replaceControlListener(engine::Node& go, std::string_view key, std::function<void()> action) {
    if (key == "ButtononClick") {
        replaceOn<engine::Button>(go, key, "a Button", [&](engine::Button& b) {
            // Clearing first is what makes a second registration replace the first; it also drops
            // listeners that other code added to this event.
            b.onClick.clear();
            b.onClick.add(std::move(action));
        });
    } else if (key == "onSliderChang") {
        replaceOn<engine::Slider>(go, key, "a Slider", [&](engine::Slider& s) {
            s.onValueChanged.clear();
            s.onValueChanged.add([fn = std::move(action)](float) { fn(); });
        });
    } else if (key == "onEditEnd") {
        replaceOn<engine::InputField>(go, key, "an InputField", [&](engine::InputField& f) {
            f.onEndEdit.clear();
            f.onEndEdit.add([fn = std::move(action)](const std::string&) { fn(); });
        });
    } else {
        return false;
    }
    return true;
}

}  // namespace game
