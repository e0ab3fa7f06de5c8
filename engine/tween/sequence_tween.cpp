/*
 * Builds a timeline from items, fixes their times when it starts and then drives the child tweens
 * from its own clock. Until the start, items are only collected in call order; begin() lays them
 * out and sorts them by start time. From then on play() walks that order up to the playhead and
 * seeks each child to its local time. Looping rewinds the children, and the death of the sequence
 * is passed on to them.
 */
#include "engine/tween/sequence_tween.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

SequenceTween::SequenceTween(Log& log, const Node* target) : Tween(0, target), log_(log) {
    ease = Ease::Linear;
}

bool SequenceTween::open(const char* what) const {
    if (isDead() || hasStarted()) {
        log_.warn("tween sequence: ", what, " ignored, the sequence has already started");
        return false;
    }
    return true;
}

// The isInside() test rejects the sequence itself and its parents. Such a cycle would make span()
// recurse without end and the shared pointers keep each other alive.
bool SequenceTween::accepts(const std::shared_ptr<Tween>& tween) const {
    if (!open("adding a tween")) return false;
    const char* why = nullptr;
    if (!tween || tween->isDead())
        why = "it is dead";
    else if (tween->parent())
        why = "it already belongs to a sequence";
    else if (tween->hasStarted())
        why = "it has already started";
    else if (isInside(tween.get()))
        why = "the sequence is part of it";
    if (why) log_.warn("tween sequence: tween not added, ", why);
    return why == nullptr;
}

void SequenceTween::add(Item item) {
    if (item.tween) {
        // From here on the child's own complete() and kill() do nothing, and an endless loop count
        // is treated as 1.
        item.tween->setParent(this);
        if (item.tween->loops < 0)
            log_.warn("tween sequence: a tween looping forever plays once inside a sequence");
    }
    items_.push_back(std::move(item));
}

void SequenceTween::append(const std::shared_ptr<Tween>& tween) {
    if (accepts(tween)) add({Place::Append, 0, tween, {}});
}

void SequenceTween::join(const std::shared_ptr<Tween>& tween) {
    if (accepts(tween)) add({Place::Join, 0, tween, {}});
}

void SequenceTween::insert(double time, const std::shared_ptr<Tween>& tween) {
    if (accepts(tween)) add({Place::Insert, std::max(0.0, time), tween, {}});
}

void SequenceTween::appendInterval(double seconds) {
    if (open("an interval")) add({Place::Interval, std::max(0.0, seconds), nullptr, {}});
}

void SequenceTween::appendCallback(std::function<void()> fn) {
    if (open("a callback")) add({Place::Append, 0, nullptr, std::move(fn)});
}

void SequenceTween::insertCallback(double time, std::function<void()> fn) {
    if (open("a callback")) add({Place::Insert, std::max(0.0, time), nullptr, std::move(fn)});
}

// With A of 2 s, an interval of 1 s, B of 1 s and C of 2 s joined to B, the starts are 0, 2, 3 and
// 3, and the length is 5. A parent sequence may call this through span() before begin(), so the
// result is recomputed until laidOut_ is set.
double SequenceTween::layout() {
    if (laidOut_) return duration();
    double end = 0;
    double lastStart = 0;
    for (auto& item : items_) {
        switch (item.place) {
            case Place::Append:
                item.start = end;
                break;
            case Place::Join:
                item.start = lastStart;
                break;
            case Place::Insert:
                item.start = item.at;
                break;
            case Place::Interval:
                item.start = end;
                item.span = item.at;
                break;
        }
        // A join leaves lastStart alone, so several joins in a row share one start. Inserts and
        // intervals do move it.
        if (item.place != Place::Join) lastStart = item.start;
        if (item.tween) item.span = item.tween->span();
        end = std::max(end, item.start + item.span);
    }
    return end;
}

void SequenceTween::begin() {
    setDuration(layout());
    laidOut_ = true;
    // Intervals have done their work once the later items are placed. The stable sort keeps items
    // with equal starts in the order they were added.
    std::erase_if(items_, [](const Item& i) { return i.place == Place::Interval; });
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceTween::play(double loopTime) {
    // At the end of the timeline every child is at its end, whatever the rounding of the layout.
    const bool timelineEnd = loopTime + kTimeEpsilon >= duration();
    for (auto& item : items_) {
        // Items are sorted, so the first one ahead of the playhead ends the walk. The death check
        // is repeated because a callback may have killed the sequence.
        if (isDead() || loopTime + kTimeEpsilon < item.start) return;
        if (!item.tween) {
            if (!item.fired && item.callback) {
                // Marked before the call, so a callback that completes the sequence does not run
                // again in the same pass.
                item.fired = true;
                auto fn = item.callback;
                fn();
            }
            continue;
        }
        Tween& child = *item.tween;
        if (child.isDead() || child.reachedEnd()) continue;
        if (child.targetLost()) {
            child.drop();
            continue;
        }
        double local = loopTime - item.start;
        child.seek(std::min(local, item.span), timelineEnd || local + kTimeEpsilon >= item.span);
    }
}

void SequenceTween::resetToStart() {
    // Backwards, so that the earliest tween of a property writes last: after moves 0 to 10 and 10
    // to 20, the node ends at 0.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        it->fired = false;
        if (it->tween && !it->tween->isDead()) it->tween->rewind();
    }
}

void SequenceTween::onDeath(bool silently) {
    for (auto& item : items_) {
        if (!item.tween) continue;
        if (silently)
            item.tween->drop();
        else
            item.tween->finish(false);
    }
}

}  // namespace engine
