/*
 * Forwards calls on weak handles to the tween behind them, if it still exists. Settings go through
 * with(), which skips dead tweens, and timeline edits go through build(), which leaves refusals to
 * the SequenceTween. Both return a copy of the handle for chaining.
 */
#include "engine/tween/tween_handle.h"

#include "engine/tween/sequence_tween.h"

namespace engine {

template <class F>
TweenHandle TweenHandle::with(F&& change) const {
    // The locked pointer keeps the tween alive while the change runs.
    if (auto t = tween_.lock(); t && !t->isDead()) change(*t);
    return *this;
}

bool TweenHandle::isActive() const {
    auto t = tween_.lock();
    // A lost target counts as inactive even before the tween itself has been dropped.
    return t && !t->isDead() && !t->targetLost();
}

void TweenHandle::complete() const {
    if (auto t = tween_.lock()) t->complete();
}

void TweenHandle::kill(bool complete) const {
    if (auto t = tween_.lock()) complete ? t->complete() : t->kill();
}

TweenHandle TweenHandle::ease(Ease e) const {
    return with([e](Tween& t) { t.ease = e; });
}

TweenHandle TweenHandle::delay(float seconds) const {
    // A negative delay becomes 0.
    return with([seconds](Tween& t) { t.delay = seconds > 0 ? seconds : 0; });
}

TweenHandle TweenHandle::setLoops(int loops) const {
    return with([loops](Tween& t) { t.loops = loops; });
}

TweenHandle TweenHandle::setUpdate(bool unscaled) const {
    return with([unscaled](Tween& t) { t.unscaled = unscaled; });
}

TweenHandle TweenHandle::onComplete(std::function<void()> fn) const {
    // Capturing fn by reference is enough, since with() runs the lambda before returning. The new
    // callback replaces the previous one.
    return with([&fn](Tween& t) { t.onComplete = std::move(fn); });
}

TweenHandle TweenHandle::onKill(std::function<void()> fn) const {
    return with([&fn](Tween& t) { t.onKill = std::move(fn); });
}

TweenHandle TweenHandle::onUpdate(std::function<void()> fn) const {
    return with([&fn](Tween& t) { t.onUpdate = std::move(fn); });
}

// The handle does not own the sequence; another shared pointer must keep it alive.
Sequence::Sequence(const std::shared_ptr<SequenceTween>& sequence)
    : TweenHandle(std::weak_ptr<Tween>(sequence)) {}

template <class F>
Sequence Sequence::build(F&& change) const {
    // Only a SequenceTween is ever behind a Sequence handle.
    if (auto t = lock()) change(static_cast<SequenceTween&>(*t));
    return *this;
}

Sequence Sequence::append(const TweenHandle& tween) const {
    // An expired or empty handle locks to null, which the sequence rejects with a warning.
    return build([&](SequenceTween& s) { s.append(tween.lock()); });
}

Sequence Sequence::join(const TweenHandle& tween) const {
    return build([&](SequenceTween& s) { s.join(tween.lock()); });
}

Sequence Sequence::insert(float time, const TweenHandle& tween) const {
    return build([&](SequenceTween& s) { s.insert(time, tween.lock()); });
}

Sequence Sequence::appendInterval(float seconds) const {
    return build([&](SequenceTween& s) { s.appendInterval(seconds); });
}

Sequence Sequence::appendCallback(std::function<void()> fn) const {
    return build([&](SequenceTween& s) { s.appendCallback(std::move(fn)); });
}

Sequence Sequence::insertCallback(float time, std::function<void()> fn) const {
    return build([&](SequenceTween& s) { s.insertCallback(time, std::move(fn)); });
}

}  // namespace engine
