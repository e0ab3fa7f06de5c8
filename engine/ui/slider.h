/*
 * Holds a slider's range, value and the nodes that show it. The value is private because a change
 * must also be clamped and laid out, which the setters do; minValue, maxValue and wholeNumbers are
 * plain fields, and changing them takes effect at the next set.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

// Horizontal slider: pressing or dragging in its rect sets the value from the pointer's x.
class Slider : public Component {
  public:
    void describe(Fields& f) override {
        f("value", value_);
        f("minValue", minValue);
        f("maxValue", maxValue);
        f("wholeNumbers", wholeNumbers);
        f("interactable", interactable);
        f("fillRect", fillRect);
        f("handleRect", handleRect);
    }
    // describe() exposes value_ directly, past the setters, so the nodes are first placed here.
    void start() override { layout(); }
    bool handlesPointer(PointerKind k) const override {
        // Gates pointer input only; setValue still works from code.
        return interactable &&
               (k == PointerKind::Down || k == PointerKind::BeginDrag || k == PointerKind::Drag);
    }
    void onPointer(const PointerEvent& e) override;

    float value() const { return value_; }
    void setValue(float v);  // raises onValueChanged when it changes
    void setValueWithoutNotify(float v);
    float normalizedValue() const;

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    NodeRef fillRect, handleRect;
    Signal<float> onValueChanged;

  private:
    float clampValue(float v) const;
    void layout();
    float value_ = 0;
};

}  // namespace engine
