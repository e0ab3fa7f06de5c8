#pragma once

#include <memory>

namespace engine {

class Node;
class Component;

namespace detail {
// Shared between an object and its weak handles; the object clears it when it goes away.
template <class T>
struct Life {
    T* object = nullptr;
};
}  // namespace detail

// Weak handle to a node: reads as empty once the node is destroyed.
class NodeRef {
  public:
    NodeRef() = default;
    NodeRef(const Node* node);  // NOLINT: a node converts to its handle
    Node* get() const { return life_ ? life_->object : nullptr; }
    Node* operator->() const { return get(); }
    Node& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const NodeRef& a, const NodeRef& b) { return a.get() == b.get(); }
    friend bool operator==(const NodeRef& a, const Node* b) { return a.get() == b; }
    void reset() { life_.reset(); }

  private:
    std::shared_ptr<detail::Life<Node>> life_;
};

// Weak handle to a component of type T.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* component) : life_(component ? component->lifeToken() : nullptr) {}  // NOLINT
    T* get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { life_.reset(); }

  private:
    std::shared_ptr<detail::Life<Component>> life_;
};

}  // namespace engine
