/*
 * Keeps the world's tweens in one vector, in creation order, and steps them from update. The
 * factory methods build a tween and pass it through add, which stores the shared pointer and
 * returns a handle made from a weak one. Ending a tween and removing it are separate: kill,
 * killAll and complete leave the entry in the vector, and only the sweep at the end of update
 * erases it. Tweens that have a parent are passed over everywhere and leave in the same sweep.
 * This split is what lets callbacks call back into the manager during a step.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/sequence_tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {

TweenManager::TweenManager(World& world) : world_(world) {}

TweenManager::~TweenManager() = default;

void TweenManager::update(float dt, float unscaledDt) {
    // A callback that calls update again returns here; a nested sweep would shrink the vector
    // under the outer loop, whose indices up to n must stay valid.
    if (updating_) return;
    updating_ = true;
    // Tweens created by callbacks land beyond n and wait for the next update.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The vector may grow under the callbacks, but nothing leaves it before the sweep below,
        // so the tween itself stays put.
        Tween* tween = tweens_[i].get();
        if (tween->isDead() || tween->parent()) continue;
        // Tested before the step size, so a tween whose node is gone is dropped even while time
        // stands still.
        if (tween->targetLost()) {
            tween->drop();
            continue;
        }
        // With dt 0 and unscaledDt 0.016, a scaled tween gets step 0 and is not advanced, while an
        // unscaled one moves on by 0.016.
        float step = tween->unscaled ? unscaledDt : dt;
        if (step > 0) tween->advance(step);
    }
    // erase_if keeps the order of what remains, so later updates still step in creation order.
    std::erase_if(tweens_, [](const auto& t) { return t->isDead() || t->parent(); });
    updating_ = false;
}

// A tween whose target is gone stays stored until the next update, so it is left out here by its
// own test; the result can be smaller than the vector.
std::size_t TweenManager::count() const {
    return std::size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return !t->isDead() && !t->parent() && !t->targetLost();
    }));
}

TweenHandle TweenManager::add(std::shared_ptr<Tween> tween) {
    // The weak pointer must be taken before the move on the next line, which leaves tween null.
    TweenHandle handle{std::weak_ptr<Tween>(tween)};
    tweens_.push_back(std::move(tween));
    return handle;
}

// Returns an empty handle, so a call without a target logs a warning and stores no tween.
TweenHandle TweenManager::missingTarget(const char* what) {
    world_.log().warn("tween: ", what, " without a target, nothing to animate");
    return {};
}

// The axes mask says which components of `to` count; the single-axis callers fill the others with
// 0, which is a filler and not a destination.
TweenHandle TweenManager::transform(Node* node, TransformPart part, Vec3 to, unsigned axes,
                                    float duration, const char* what) {
    if (!node) return missingTarget(what);
    return add(std::make_shared<TransformTween>(*node, part, to, axes, duration));
}

TweenHandle TweenManager::moveX(Node* node, float x, float duration) {
    return transform(node, TransformPart::Position, {x, 0, 0}, TransformTween::kX, duration,
                     "moveX");
}

TweenHandle TweenManager::moveY(Node* node, float y, float duration) {
    return transform(node, TransformPart::Position, {0, y, 0}, TransformTween::kY, duration,
                     "moveY");
}

TweenHandle TweenManager::moveZ(Node* node, float z, float duration) {
    return transform(node, TransformPart::Position, {0, 0, z}, TransformTween::kZ, duration,
                     "moveZ");
}

TweenHandle TweenManager::move(Node* node, Vec2 to, float duration) {
    return transform(node, TransformPart::Position, {to.x, to.y, 0},
                     TransformTween::kX | TransformTween::kY, duration, "move");
}

TweenHandle TweenManager::move(Node* node, Vec3 to, float duration) {
    return transform(node, TransformPart::Position, to, TransformTween::kAll, duration, "move");
}

TweenHandle TweenManager::rotate(Node* node, Vec3 to, float duration) {
    return transform(node, TransformPart::Rotation, to, TransformTween::kAll, duration, "rotate");
}

TweenHandle TweenManager::scale(Node* node, Vec3 to, float duration) {
    return transform(node, TransformPart::Scale, to, TransformTween::kAll, duration, "scale");
}

TweenHandle TweenManager::scale(Node* node, float to, float duration) {
    return scale(node, Vec3{to, to, to}, duration);
}

// A null node ends the call, but a null g only warns: the tween is still created and takes its
// full duration. The Graphic overloads derive node from g, so a null g reaches the first case
// there; the second arises from the Node overloads.
TweenHandle TweenManager::graphic(Node* node, Graphic* g, Color to, bool alphaOnly, float duration,
                                  const char* what) {
    if (!node) return missingTarget(what);
    if (!g)
        world_.log().warn("tween: ", what, " of '", node->path(), "', which has no image or text");
    return add(std::make_shared<GraphicTween>(*node, g, to, alphaOnly, duration));
}

TweenHandle TweenManager::fade(Node* node, float alpha, float duration) {
    Graphic* g = node ? node->get<Graphic>() : nullptr;
    // Only alpha is used because alphaOnly is true; the three zeros do not turn the graphic black.
    return graphic(node, g, {0, 0, 0, alpha}, true, duration, "fade");
}

TweenHandle TweenManager::fade(Graphic* g, float alpha, float duration) {
    return graphic(g ? &g->node() : nullptr, g, {0, 0, 0, alpha}, true, duration, "fade");
}

TweenHandle TweenManager::color(Node* node, Color to, float duration) {
    Graphic* g = node ? node->get<Graphic>() : nullptr;
    return graphic(node, g, to, false, duration, "color");
}

TweenHandle TweenManager::color(Graphic* g, Color to, float duration) {
    return graphic(g ? &g->node() : nullptr, g, to, false, duration, "color");
}

TweenHandle TweenManager::typeText(Text* text, std::string fullText, float duration) {
    if (!text) return missingTarget("typeText");
    // Text and visibleChars change at the call, not at the first step, so the text stays hidden
    // through any delay set on the tween.
    text->setText(std::move(fullText));
    text->visibleChars = 0;
    return add(std::make_shared<TypewriterTween>(*text, duration));
}

TweenHandle TweenManager::value(float from, float to, float duration,
                                std::function<void(float)> set) {
    return add(std::make_shared<ValueTween>(from, to, duration, std::move(set)));
}

Sequence TweenManager::sequence(Node* target) {
    auto s = std::make_shared<SequenceTween>(world_.log(), target);
    // The pointer is copied, not moved, because the returned Sequence is built from it too.
    tweens_.push_back(s);
    return Sequence(s);
}

template <class F>
int TweenManager::forEachLive(F&& fn) {
    // A snapshot: the callbacks of one may create or kill others.
    auto snapshot = tweens_;
    int n = 0;
    for (auto& t : snapshot) {
        if (t->isDead() || t->parent()) continue;
        if (fn(*t)) ++n;
    }
    return n;
}

int TweenManager::kill(const Node* node, bool complete) {
    if (!node) return 0;
    return forEachLive([&](Tween& t) {
        // A tween whose node is already destroyed is not counted as killed; update drops it later.
        if (t.targetLost() || t.target().get() != node) return false;
        complete ? t.complete() : t.kill();
        return true;
    });
}

void TweenManager::killAll(bool complete) {
    forEachLive([&](Tween& t) {
        complete ? t.complete() : t.kill();
        return true;
    });
}

}  // namespace engine
