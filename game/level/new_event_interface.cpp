/*
 * Attaches game handlers to scene objects by event key, either on the object's own control or in a
 * slot of a hook component added on demand.
 */
#include "game/level/new_event_interface.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"

namespace game {

NewEventInterface* NewEventInterface::Get(engine::Node* go) {
    if (!go) return nullptr;
    if (auto* hook = go->get<NewEventInterface>()) return hook;
    return go->add<NewEventInterface>();
}

void NewEventInterface::AddOnEvent(engine::Node* go, callBC bc, std::string_view nType) {
    if (!go) return;
    // The NodeRef makes the handler do nothing once the object is gone.
    auto handler = [bc = std::move(bc), watched = engine::NodeRef(go)] {
        if (bc && watched) bc(watched.get());
    };
    if (replaceControlListener(*go, nType, handler)) return;
    if (Slot slot = slotFor(nType))
        Get(go)->*slot = [handler](engine::Node*, const engine::PointerEvent*) { handler(); };
}

}  // namespace game
