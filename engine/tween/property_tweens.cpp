/*
 * Turns the clock of a tween into concrete changes of a node, a graphic, a text or a setter. The
 * base tween calls play() with a time inside the current loop; play() converts it to eased
 * progress and passes that to the subclass's apply(). Transform and graphic tweens first capture
 * their start value in begin(), and a rewind applies progress 0 to return to it. Scene objects are
 * looked up again on each call, and one that is gone makes the call do nothing.
 */
#include "engine/tween/property_tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

float& axis(Vec3& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// The turn from `from` to `to` the shorter way round, in (-180, 180].
float shorterTurn(float from, float to) {
    // From 350 to 10, fmod gives -340, which becomes +20. A half turn comes out as +180 in either
    // direction.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Back eases leave [0, 1], so a channel is clamped to stay a valid colour value.
float lerpChannel(float a, float b, float t) {
    return std::clamp(lerp(a, b, t), 0.0f, 1.0f);
}

}  // namespace

void PropertyTween::play(double loopTime) {
    double d = duration();
    // A zero duration counts as finished at once, which also avoids dividing by zero.
    double progress = d > 0 ? std::clamp(loopTime / d, 0.0, 1.0) : 1.0;
    auto p = float(progress);
    apply(applyEase(ease, p), progress >= 1.0);
}

TransformTween::TransformTween(Node& node, TransformPart part, Vec3 end, unsigned axes,
                               float duration)
    : PropertyTween(duration, &node), part_(part), end_(end), axes_(axes) {}

Vec3 TransformTween::read(const Node& node) const {
    switch (part_) {
        case TransformPart::Position:
            return node.position();
        case TransformPart::Rotation:
            return node.rotation();
        case TransformPart::Scale:
            return node.scale();
    }
    return {};
}

void TransformTween::write(Node& node, Vec3 v) const {
    switch (part_) {
        case TransformPart::Position:
            return node.setPosition(v);
        case TransformPart::Rotation:
            return node.setRotation(v);
        case TransformPart::Scale:
            return node.setScale(v);
    }
}

void TransformTween::begin() {
    Node* node = target().get();
    if (!node) return;
    from_ = read(*node);
    goal_ = end_;
    if (part_ != TransformPart::Rotation) return;
    // The goal may lie outside the usual angle range: from 350 to 10 it is 370, so a plain lerp
    // passes 360 instead of sweeping back through 180.
    for (int i = 0; i < 3; ++i)
        axis(goal_, i) = axis(from_, i) + shorterTurn(axis(from_, i), axis(end_, i));
}

void TransformTween::apply(float eased, bool atEnd) {
    Node* node = target().get();
    if (!node) return;
    // Starts from the current value, so axes outside axes_ keep whatever other code or tweens have
    // written meanwhile.
    Vec3 v = read(*node);
    for (int i = 0; i < 3; ++i) {
        if (!(axes_ & (1u << i))) continue;
        // The end writes end_, not goal_: the turn that ran up to 370 finishes at 10.
        axis(v, i) = atEnd ? axis(end_, i) : lerp(axis(from_, i), axis(goal_, i), eased);
    }
    write(*node, v);
}

GraphicTween::GraphicTween(Node& node, Graphic* graphic, Color end, bool alphaOnly, float duration)
    : PropertyTween(duration, &node), graphic_(graphic), end_(end), alphaOnly_(alphaOnly) {}

void GraphicTween::begin() {
    if (Graphic* g = graphic_.get()) from_ = g->color;
}

void GraphicTween::apply(float eased, bool atEnd) {
    Graphic* g = graphic_.get();
    if (!g) return;
    // Reading the live colour lets an alpha-only tween leave changes to red, green and blue alone.
    Color c = g->color;
    c.a = atEnd ? end_.a : lerpChannel(from_.a, end_.a, eased);
    if (!alphaOnly_) {
        c.r = atEnd ? end_.r : lerpChannel(from_.r, end_.r, eased);
        c.g = atEnd ? end_.g : lerpChannel(from_.g, end_.g, eased);
        c.b = atEnd ? end_.b : lerpChannel(from_.b, end_.b, eased);
    }
    g->color = c;
}

TypewriterTween::TypewriterTween(Text& text, float duration)
    : PropertyTween(duration, &text.node()),
      text_(&text),
      total_(text.richText ? richTextLength(text.value) : utf8Length(text.value)) {
    ease = Ease::Linear;
}

void TypewriterTween::apply(float eased, bool atEnd) {
    Text* text = text_.get();
    if (!text) return;
    // A hair over the exact product, so that float rounding never holds a character back.
    int shown = int(std::floor(eased * float(total_) + 1e-4f));
    // The clamp matters if the ease is replaced by one that overshoots: a negative count must not
    // be mistaken for the -1 written at the end.
    text->visibleChars = atEnd ? -1 : std::clamp(shown, 0, total_);
}

ValueTween::ValueTween(float from, float to, float duration, std::function<void(float)> set)
    : PropertyTween(duration), from_(from), to_(to), set_(std::move(set)) {}

void ValueTween::apply(float eased, bool atEnd) {
    if (set_) set_(atEnd ? to_ : lerp(from_, to_, eased));
}

}  // namespace engine
