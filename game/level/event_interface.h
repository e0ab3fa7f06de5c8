#pragma once

#include <string>
#include <string_view>

#include "game/level/pointer_hook.h"

namespace game {

// The older hook: an event of a watched object sends a named message, with the watched object
// as its argument, to a receiver object.
class EventInterface : public PointerHook {
  public:
    // The hook of `go`, added when it has none (null for a null object).
    static EventInterface* Get(engine::Node* go);
    // One registration per key and object: registering again replaces the earlier one. Keys
    // outside the table are ignored.
    static void AddOnEvent(engine::Node* go, engine::Node* parent, std::string funcname,
                           std::string_view nType);
};

}  // namespace game
