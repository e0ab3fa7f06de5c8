#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// An ordered list of listeners. Emitting walks a snapshot, so listeners may add or remove
// listeners (or clear the signal) while it is being emitted.
template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    int add(Listener fn) {
        listeners_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void remove(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }

    void emit(Args... args) const {
        auto snapshot = listeners_;
        for (auto& e : snapshot)
            e.fn(args...);
    }

  private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace engine
