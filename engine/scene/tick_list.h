#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components one per-frame walk visits, in the order they first woke. Removal leaves a hole
// that a later compaction closes; additions during a walk wait until it ends, so a walk never
// visits a component twice or skips one because the list moved under it.
class TickList {
  public:
    void add(Component* c, std::uint64_t seq);
    void remove(Component* c, std::uint64_t seq);

    template <class F>
    void forEach(F&& fn) {
        walking_ = true;
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (Component* c = entries_[i].component) fn(c);
        walking_ = false;
        flush();
    }

    // Closes the holes left by removals; cheap when there are none.
    void compact();
    std::size_t size() const { return entries_.size() - holes_ + pending_.size(); }

  private:
    struct Entry {
        std::uint64_t seq;
        Component* component;
    };
    void flush();
    void insertSorted(Entry e);

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    std::size_t holes_ = 0;
    bool walking_ = false;
};

}  // namespace engine
