/*
 * Keeps components sorted by sequence number. While walking_ is set, additions wait in pending_
 * until flush() merges them. Removal blanks an entry instead of erasing it, so the others keep
 * their positions; compact() erases the blanks later.
 */
#include "engine/scene/tick_list.h"

#include <algorithm>

namespace engine {

namespace {

template <class Entries>
auto findSeq(Entries& entries, std::uint64_t seq) {
    // Works across holes too, because a blanked entry keeps its seq.
    return std::lower_bound(entries.begin(), entries.end(), seq,
                            [](const auto& e, std::uint64_t s) { return e.seq < s; });
}

}  // namespace

void TickList::add(Component* c, std::uint64_t seq) {
    if (walking_)
        pending_.push_back({seq, c});
    else
        insertSorted({seq, c});
}

void TickList::remove(Component* c, std::uint64_t seq) {
    // A component still waiting has no entry to blank, so it is simply dropped from the queue.
    auto p = std::find_if(pending_.begin(), pending_.end(),
                          [c](const Entry& e) { return e.component == c; });
    if (p != pending_.end()) {
        pending_.erase(p);
        return;
    }
    auto it = findSeq(entries_, seq);
    if (it != entries_.end() && it->seq == seq && it->component == c) {
        it->component = nullptr;
        ++holes_;
    }
}

void TickList::compact() {
    // Erasing shifts entries, which would upset a walk in progress.
    if (holes_ == 0 || walking_) return;
    std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
    holes_ = 0;
}

void TickList::flush() {
    if (pending_.empty()) return;
    compact();
    auto pending = std::move(pending_);
    pending_.clear();
    for (const Entry& e : pending)
        insertSorted(e);
}

void TickList::insertSorted(Entry e) {
    auto it = findSeq(entries_, e.seq);
    if (it != entries_.end() && it->seq == e.seq) {
        // A hole left by this same component: fill it again.
        if (it->component == nullptr) --holes_;
        it->component = e.component;
        return;
    }
    entries_.insert(it, e);
}

}  // namespace engine
