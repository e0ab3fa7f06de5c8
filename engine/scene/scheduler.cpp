/*
 * Keeps delayed calls in one unsorted list and runs those that are due. Cancelling only flags an
 * entry; run() skips flagged entries and erases them at its end, so size() counts them until then.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace engine {

int Scheduler::add(const Component& owner, double due, double interval, std::function<void()> fn) {
    entries_.push_back({++lastId_, owner.lifeToken(), &owner, due, interval, std::move(fn)});
    return lastId_;
}

void Scheduler::cancel(int id) {
    for (auto& e : entries_)
        if (e.id == id) e.cancelled = true;
}

void Scheduler::cancelOwnedBy(const Component& owner) {
    for (auto& e : entries_)
        if (e.ownerKey == &owner) e.cancelled = true;
}

bool Scheduler::hasOwnedBy(const Component& owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.ownerKey == &owner; });
}

void Scheduler::run(double now) {
    // Ids rather than iterators, because a call may add entries and so reallocate the vector.
    std::vector<int> due;
    for (auto& e : entries_)
        if (!e.cancelled && e.due <= now) due.push_back(e.id);
    // Stable, so calls due at the same time run in the order they were added.
    std::stable_sort(due.begin(), due.end(), [this](int a, int b) {
        auto da =
            std::find_if(entries_.begin(), entries_.end(), [a](auto& e) { return e.id == a; });
        auto db =
            std::find_if(entries_.begin(), entries_.end(), [b](auto& e) { return e.id == b; });
        return da->due < db->due;
    });
    for (int id : due) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [id](auto& e) { return e.id == id; });
        if (it == entries_.end() || it->cancelled) continue;
        auto owner = it->owner.lock();
        if (!owner || !owner->object) {
            it->cancelled = true;
            continue;
        }
        auto fn = it->fn;  // the entry may move while fn runs
        // Steps from the old due time, not from now, and fires once per run: due 1.0 with interval
        // 0.5, run at 2.2, calls once and becomes due at 1.5.
        if (it->interval > 0)
            it->due += it->interval;
        else
            it->cancelled = true;
        fn();
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
