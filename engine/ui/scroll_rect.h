#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

// Dragging moves `content` inside `viewport` (its node by default), kept within the viewport's
// bounds. Put a RectMask on the viewport to clip the content.
class ScrollRect : public Component {
  public:
    void describe(Fields& f) override {
        f("content", content);
        f("viewport", viewport);
        f("horizontal", horizontal);
        f("vertical", vertical);
    }
    bool handlesPointer(PointerKind k) const override {
        return k == PointerKind::BeginDrag || k == PointerKind::Drag || k == PointerKind::EndDrag;
    }
    void onPointer(const PointerEvent& e) override;

    // 0..1 on each axis: x from the left edge, y from the bottom edge (1 = top, as at rest).
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    // Moves the content by a canvas-unit delta, clamped; raises onValueChanged when it moved.
    void scrollBy(Vec2 delta);

    NodeRef content, viewport;
    bool horizontal = false, vertical = true;
    Signal<Vec2> onValueChanged;

  private:
    Node* view() const;
    Vec2 limits() const;  // how far the content may move from centred, per axis
};

}  // namespace engine
