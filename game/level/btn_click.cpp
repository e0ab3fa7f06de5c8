/*
 * Both components turn a tap on their own object into the same message two levels up, one through
 * a registered onClick handler, the other straight from the pointer release.
 */
#include "game/level/btn_click.h"

#include "engine/scene/message.h"
#include "engine/scene/node.h"
#include "game/level/new_event_interface.h"

namespace game {

void sendClick1ToGrandparent(engine::Node& tapped) {
    // A root object has no parent, so both levels are checked.
    engine::Node* parent = tapped.parent();
    if (engine::Node* owner = parent ? parent->parent() : nullptr)
        owner->sendMessage("Click1", engine::MessageArg(&tapped));
}

void btnClick::start() {
    NewEventInterface::AddOnEvent(
        &node(), [](engine::Node* go) { sendClick1ToGrandparent(*go); }, "onClick");
}

void btnClick_c::onPointer(const engine::PointerEvent& event) {
    if (event.kind == engine::PointerKind::Up) sendClick1ToGrandparent(node());
}

}  // namespace game
