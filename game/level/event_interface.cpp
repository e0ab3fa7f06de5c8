/*
 * Connects events of a watched object to messages on a receiver. A registration first tries to
 * replace a listener on the object's own control, and fills a slot of the hook only when that did
 * not apply.
 */
#include "game/level/event_interface.h"

#include <utility>

#include "engine/scene/message.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"

namespace game {

EventInterface* EventInterface::Get(engine::Node* go) {
    if (!go) return nullptr;
    if (auto* hook = go->get<EventInterface>()) return hook;
    return go->add<EventInterface>();
}

void EventInterface::AddOnEvent(engine::Node* go, engine::Node* parent, std::string funcname,
                                std::string_view nType) {
    if (!go) return;
    // Both objects are held by reference and checked when the event comes, since either may be
    // gone by then.
    auto handler = [watched = engine::NodeRef(go), receiver = engine::NodeRef(parent),
                    name = std::move(funcname)] {
        if (receiver && watched) receiver->sendMessage(name, engine::MessageArg(watched.get()));
    };
    if (replaceControlListener(*go, nType, handler)) return;
    if (Slot slot = slotFor(nType))
        Get(go)->*slot = [handler](engine::Node*, const engine::PointerEvent*) { handler(); };
}

}  // namespace game
