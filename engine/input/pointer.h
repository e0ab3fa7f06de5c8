#pragma once

#include "engine/core/math.h"

namespace engine {

class Node;

// Select goes to a node when a click selects it; UpdateSelected to the selected node every frame.
enum class PointerKind {
    Down,
    Up,
    Click,
    Enter,
    Exit,
    BeginDrag,
    Drag,
    EndDrag,
    Select,
    UpdateSelected
};

const char* toString(PointerKind kind);

struct PointerEvent {
    PointerKind kind = PointerKind::Click;
    Vec2 position;       // canvas units: origin at the canvas centre, y up
    Vec2 delta;          // movement since the last event of this pointer
    Vec2 pressPosition;  // where the press began
    int pointerId = 0;
    Node* target = nullptr;  // the node whose components handle this event
    Node* hit = nullptr;     // the graphic the pointer is over (or was pressed on)
};

}  // namespace engine
