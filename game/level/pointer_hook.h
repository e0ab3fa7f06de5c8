#pragma once

#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

// An event callback: the hook's own object and the engine's event data (none for onPress).
using VoidDelegate = std::function<void(engine::Node* go, const engine::PointerEvent* data)>;

// What the two hook components share: one callback slot per pointer or selection event of the
// object it sits on, and the held-down state that drives onPress once per frame. Like any handler
// of these events, a hook catches them for its object and everything below it that has no handler
// of its own.
class PointerHook : public engine::Component {
  public:
    bool handlesPointer(engine::PointerKind kind) const override;
    void onPointer(const engine::PointerEvent& event) override;
    void update(float dt) override;

    // The slot of a slot key ("onClick" ... "onPress"); null for any other key.
    using Slot = VoidDelegate PointerHook::*;
    static Slot slotFor(std::string_view key);

    // The pointer's position in canvas units (origin at the centre, y up).
    static engine::Vec2 GetInutPosition(engine::World& world);

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;
    VoidDelegate onDrag;
    VoidDelegate onPress;
    bool isPress = false;                      // between pointer-down and pointer-up on this object
    const engine::PointerEvent* be = nullptr;  // never set: onPress gets no event data

  protected:
    PointerHook() = default;

  private:
    void call(const VoidDelegate& slot, const engine::PointerEvent* data);
};

// The keys served by the object's own control rather than a hook slot: "ButtononClick" (button
// click), "onSliderChang" (slider value change) and "onEditEnd" (end of editing of a text field).
// Replaces the listeners earlier registered on that control's event with `action`. False when
// `key` is not one of them; a missing control is a diagnostic.
bool replaceControlListener(engine::Node& go, std::string_view key, std::function<void()> action);

}  // namespace game
