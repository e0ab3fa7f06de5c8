#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"

namespace engine {

class Tween;
class SequenceTween;

// Weak handle to a tween: every call on a dead (or never created) tween does nothing. The
// settings return the handle so that they chain; set them before the tween starts.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    // Alive: waiting out its delay, running, or inside a sequence that is; false as soon as
    // its target is destroyed.
    bool isActive() const;
    // Jumps to the end values, runs on-complete, then on-kill; the tween is dead.
    void complete() const;
    // Stops where it is and runs on-kill; with complete = true it is complete() instead.
    void kill(bool complete = false) const;

    TweenHandle ease(Ease e) const;
    TweenHandle delay(float seconds) const;
    TweenHandle setLoops(int loops) const;       // plays in all; -1: forever
    TweenHandle setUpdate(bool unscaled) const;  // true: real time, runs at time scale 0
    // On-complete runs when the end is reached (or complete() is called). On-kill runs whenever
    // the tween dies: after on-complete, on kill(), or with its sequence, but not when its target
    // is destroyed. On-update runs after every step that moved it.
    TweenHandle onComplete(std::function<void()> fn) const;
    TweenHandle onKill(std::function<void()> fn) const;
    TweenHandle onUpdate(std::function<void()> fn) const;

    std::shared_ptr<Tween> lock() const { return tween_.lock(); }

  private:
    template <class F>
    TweenHandle with(F&& change) const;

    std::weak_ptr<Tween> tween_;
};

// Handle to a sequence: a timeline of tweens, intervals and callbacks, built before it starts.
// The tweens put in it are driven by it: their own complete() and kill() do nothing.
class Sequence : public TweenHandle {
  public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceTween>& sequence);

    Sequence append(const TweenHandle& tween) const;  // after everything so far
    Sequence join(const TweenHandle& tween) const;    // with the last appended item
    Sequence insert(float time, const TweenHandle& tween) const;
    Sequence appendInterval(float seconds) const;
    Sequence appendCallback(std::function<void()> fn) const;
    Sequence insertCallback(float time, std::function<void()> fn) const;

    Sequence delay(float seconds) const { return keep(TweenHandle::delay(seconds)); }
    Sequence setLoops(int loops) const { return keep(TweenHandle::setLoops(loops)); }
    Sequence setUpdate(bool unscaled) const { return keep(TweenHandle::setUpdate(unscaled)); }
    Sequence onComplete(std::function<void()> fn) const {
        return keep(TweenHandle::onComplete(std::move(fn)));
    }
    Sequence onKill(std::function<void()> fn) const {
        return keep(TweenHandle::onKill(std::move(fn)));
    }
    Sequence onUpdate(std::function<void()> fn) const {
        return keep(TweenHandle::onUpdate(std::move(fn)));
    }

  private:
    Sequence keep(const TweenHandle&) const { return *this; }
    template <class F>
    Sequence build(F&& change) const;
};

}  // namespace engine
