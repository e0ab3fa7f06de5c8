/*
 * Runs the clock shared by all tweens: delay, loops, end and death. advance() adds frame time,
 * while seek() lets a sequence set the time outright; both lead to step(), which begins the tween
 * once, plays the loops due and checks for the end. A top-level tween then dies, whereas a child
 * only notes its end and can be rewound.
 */
#include "engine/tween/tween.h"

#include <algorithm>

namespace engine {

Tween::Tween(float duration, const Node* target)
    : duration_(duration > 0 ? duration : 0), target_(target), hasTarget_(target != nullptr) {}

Tween::~Tween() = default;

bool Tween::isInside(const Tween* other) const {
    for (const Tween* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Tween::complete() {
    if (dead_ || parent_) return;
    if (targetLost()) return drop();
    forceEnd_ = true;
    step();
}

void Tween::kill() {
    if (dead_ || parent_) return;
    if (targetLost()) return drop();
    finish(false);
}

void Tween::advance(double dt) {
    if (dead_) return;
    elapsed_ += dt;
    step();
}

void Tween::seek(double elapsed, bool toEnd) {
    if (dead_) return;
    elapsed_ = elapsed;
    forceEnd_ = toEnd;
    step();
    // Cleared because a child outlives its end and may be replayed.
    forceEnd_ = false;
}

void Tween::rewind() {
    elapsed_ = 0;
    loop_ = 0;
    reachedEnd_ = false;
    forceEnd_ = false;
    // begun_ stays set, so a replay reuses the first captured start values. A tween that has not
    // begun has nothing to restore.
    if (begun_ && !dead_) resetToStart();
}

double Tween::span() {
    // A delay of 0.5 and three loops of 2 s fill 6.5 s.
    return delay + length() * std::max(1, effectiveLoops());
}

int Tween::effectiveLoops() const {
    if (loops == 0 || (loops < 0 && parent_)) return 1;
    return loops;
}

void Tween::step() {
    if (elapsed_ + kTimeEpsilon < delay && !forceEnd_) return;
    if (!begun_) {
        begun_ = true;
        begin();
    }
    const int loopCount = effectiveLoops();
    // Read after begin(), because a sequence sets its duration there.
    const double d = duration_;
    const double t = std::max(0.0, elapsed_ - delay);
    const bool ended = forceEnd_ || d <= 0 || (loopCount >= 0 && t + kTimeEpsilon >= d * loopCount);
    if (d <= 0) {
        play(0);
    } else {
        double target = t;
        if (forceEnd_) target = loopCount >= 0 ? d * loopCount : (loop_ + 1) * d;
        runLoops(target, loopCount);
    }
    if (dead_) return;
    call(onUpdate);
    if (dead_) return;
    if (ended) reachEnd();
}

// One long step may cross several loops: with d = 1, three loops and target 2.4, it plays 1, 1 and
// then 0.4, resetting in between. When an endless tween is forced to its end, the current loop
// becomes the last.
void Tween::runLoops(double target, int loopCount) {
    const double d = duration_;
    while (!dead_) {
        double loopStart = loop_ * d;
        bool finalLoop = (loopCount >= 0 && loop_ + 1 >= loopCount) || (forceEnd_ && loopCount < 0);
        if (finalLoop || target + kTimeEpsilon < loopStart + d) {
            double local = target - loopStart;
            play(local + kTimeEpsilon >= d ? d : std::max(0.0, local));
            return;
        }
        play(d);
        if (dead_) return;
        ++loop_;
        resetToStart();
    }
}

void Tween::reachEnd() {
    if (!parent_) return finish(true);
    if (reachedEnd_) return;
    reachedEnd_ = true;
    call(onComplete);
}

void Tween::finish(bool completed) {
    if (dead_) return;
    // Set before the callbacks, so a kill() or complete() from inside them does nothing.
    dead_ = true;
    if (completed) call(onComplete);
    onDeath(false);
    call(onKill);
}

void Tween::drop() {
    if (dead_) return;
    dead_ = true;
    onDeath(true);
}

void Tween::call(const std::function<void()>& fn) {
    if (!fn) return;
    auto copy = fn;  // the callback may replace itself through a handle
    copy();
}

}  // namespace engine
