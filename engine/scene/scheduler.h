#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/node_ref.h"

namespace engine {

// Component-owned delayed and repeating calls in scaled game time.
class Scheduler {
  public:
    int add(const Component& owner, double due, double interval, std::function<void()> fn);
    void cancel(int id);
    void cancelOwnedBy(const Component& owner);
    bool hasOwnedBy(const Component& owner) const;
    // Runs every call due at `now`, in due order; calls added meanwhile wait for the next run.
    void run(double now);
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        int id;
        std::weak_ptr<detail::Life<Component>> owner;
        const Component* ownerKey;
        double due;
        double interval;  // <= 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    int lastId_ = 0;
};

}  // namespace engine
