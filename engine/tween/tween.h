#pragma once

#include <functional>

#include "engine/scene/node_ref.h"
#include "engine/tween/ease.h"

namespace engine {

// One animation and its clock: a delay, then `loops` plays of `duration` seconds (a loop starts
// over from the captured start values). Owned by the TweenManager, or by the sequence that
// drives it; game code reaches it only through a TweenHandle. Subclasses say what is animated.
class Tween {
  public:
    explicit Tween(float duration, const Node* target = nullptr);
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Times closer than this count as equal, so that frame times summed up meet the float
    // durations and delays they were meant to meet.
    static constexpr double kTimeEpsilon = 1e-5;

    // Settings; changing them once the tween has started is not supported.
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;  // negative: forever (once inside a sequence)
    bool unscaled = false;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::function<void()> onUpdate;

    bool isDead() const { return dead_; }
    // Counting time or begun: too late to join a sequence.
    bool hasStarted() const { return begun_ || elapsed_ > 0; }
    bool targetLost() const { return hasTarget_ && !target_; }
    const NodeRef& target() const { return target_; }
    Tween* parent() const { return parent_; }
    void setParent(Tween* parent) { parent_ = parent; }
    bool isInside(const Tween* other) const;  // other is this tween or one of its parents

    // User control; both do nothing for a dead tween or one driven by a sequence.
    void complete();  // jumps to the end, on-complete, on-kill
    void kill();      // stops where it is, on-kill

    // Driving. A top-level tween dies at its end; one in a sequence stays until the sequence
    // dies, so that the sequence can loop it.
    void advance(double dt);
    // Puts the clock at `elapsed` seconds (delay included); toEnd also when it lands short by
    // rounding.
    void seek(double elapsed, bool toEnd);
    void rewind();                // back to the start values, for a looping parent
    void finish(bool completed);  // dies: on-complete when completed, then on-kill
    void drop();                  // dies without callbacks: its target is gone
    bool reachedEnd() const { return reachedEnd_; }
    // Seconds the tween fills in a sequence: its delay and every loop.
    double span();

  protected:
    virtual void begin() {}                  // captures the start values
    virtual void play(double loopTime) = 0;  // shows the state at loopTime of the current loop
    virtual void resetToStart() = 0;         // shows the start state again
    virtual void onDeath(bool silently) { (void)silently; }
    virtual double length() { return duration_; }  // of one loop
    void setDuration(double d) { duration_ = d > 0 ? d : 0; }
    double duration() const { return duration_; }

  private:
    void step();
    void runLoops(double target, int loopCount);
    void reachEnd();
    int effectiveLoops() const;  // 0 counts as 1, and forever as 1 inside a sequence
    static void call(const std::function<void()>& fn);

    double duration_;
    NodeRef target_;
    bool hasTarget_;
    Tween* parent_ = nullptr;
    double elapsed_ = 0;  // delay included
    int loop_ = 0;
    bool begun_ = false;
    bool dead_ = false;
    bool reachedEnd_ = false;
    bool forceEnd_ = false;
};

}  // namespace engine
