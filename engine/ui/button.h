/*
 * Turns pointer clicks into onClick signals; handlesPointer is the only place that checks
 * interactable, since onPointer emits for whatever event it is given.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

class Button : public Component {
  public:
    void describe(Fields& f) override { f("interactable", interactable); }
    bool handlesPointer(PointerKind k) const override {
        return interactable && k == PointerKind::Click;
    }
    void onPointer(const PointerEvent&) override { onClick.emit(); }

    bool interactable = true;
    Signal<> onClick;  // run-time listeners; not copied by instantiate
};

}  // namespace engine
