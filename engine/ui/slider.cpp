/*
 * Turns a pointer position into a clamped value and draws that value as a fill and a handle. Every
 * change passes through setValueWithoutNotify, which clamps, stores and lays out; setValue adds
 * the signal if the stored value differs.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {

float Slider::clampValue(float v) const {
    // std::clamp needs its bounds in order, so a slider with minValue above maxValue, which runs
    // backwards, still works.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
    layout();
}

void Slider::setValue(float v) {
    float before = value_;
    setValueWithoutNotify(v);
    if (value_ != before) onValueChanged.emit(value_);
}

void Slider::onPointer(const PointerEvent& e) {
    Vec2 local = node().toLocalPoint(e.position);
    float w = node().size().x;
    if (w <= 0) return;
    float t = std::clamp(local.x / w + 0.5f, 0.0f, 1.0f);
    setValue(minValue + t * (maxValue - minValue));
}

void Slider::layout() {
    float t = normalizedValue();
    float w = node().size().x;
    if (Node* h = handleRect.get()) h->setPosition(-w / 2 + t * w, h->position().y);
    if (Node* f = fillRect.get()) {
        f->setSize({t * w, f->size().y});
        // With w = 200 and t = 0.25 the fill is 50 wide at x = -75, so its left end stays at -100.
        f->setPosition(-w / 2 + t * w / 2, f->position().y);
    }
}

}  // namespace engine
