#pragma once

#include <functional>
#include <string_view>

#include "game/level/pointer_hook.h"

namespace game {

// A game handler registered on an object: receives the watched object.
using callBC = std::function<void(engine::Node* go)>;

// The hook used by level play and nearly every panel: a handler registered for an event key of an
// object is called with that object, whatever the event carried.
class NewEventInterface : public PointerHook {
  public:
    // The hook of `go`, added when it has none (null for a null object).
    static NewEventInterface* Get(engine::Node* go);
    // One handler per key and object: registering again replaces the earlier handler. Keys
    // outside the table are ignored.
    static void AddOnEvent(engine::Node* go, callBC bc, std::string_view nType);
};

}  // namespace game
