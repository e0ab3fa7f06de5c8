#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/message.h"
#include "engine/scene/node_ref.h"

namespace engine {

class World;

// A named object of the scene tree. Owned by its parent (or by the world for roots); reach it
// through raw pointers within a frame and through NodeRef across frames.
class Node {
  public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::string path() const;  // names from the root, joined by "/"

    // Tree.
    Node* parent() const { return parent_; }
    Node* root();
    std::size_t childCount() const { return children_.size(); }
    Node* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    std::vector<Node*> children() const;
    bool isAncestorOf(const Node* other) const;
    // Re-parents as the last child. keepLocal keeps the local placement; otherwise the world
    // placement is kept. A null parent makes the node a root.
    void setParent(Node* parent, bool keepLocal = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(int(siblingCount()) - 1); }
    void setAsFirstSibling() { setSiblingIndex(0); }

    // Searches below this node, inactive nodes included: "root/ok". Empty path is this node.
    Node* find(std::string_view path) const;
    Node* findChild(std::string_view name) const;

    // Activity.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool destroyPending() const { return destroyPending_; }

    // Local transform: position is the rect centre relative to the parent's centre, y up,
    // rotation in degrees (z faces the viewer, counter-clockwise positive).
    Vec3 position() const { return position_; }
    void setPosition(Vec3 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y, position_.z}; }
    Vec3 rotation() const { return rotation_; }
    void setRotation(Vec3 r) { rotation_ = r; }
    Vec3 scale() const { return scale_; }
    void setScale(Vec3 s) { scale_ = s; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }

    Affine localMatrix() const;
    Affine worldMatrix() const;  // from the root's space
    Vec2 worldPosition() const { return worldMatrix().apply({0, 0}); }
    void setWorldPosition(Vec2 p);
    Vec2 toLocalPoint(Vec2 worldPoint) const;  // into this node's local space
    Vec2 toWorldPoint(Vec2 localPoint) const;
    // Point of `other`'s local space expressed in this node's parent space (its position space).
    Vec2 positionOf(const Node& other) const;

    // Components.
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getInChildren(bool includeInactive = false) const;
    template <class T>
    T* add() {
        return static_cast<T*>(addComponent(std::make_unique<T>()));
    }
    Component* addComponent(std::unique_ptr<Component> component);
    std::size_t componentCount() const { return components_.size(); }
    Component* component(std::size_t i) const { return components_[i].get(); }

    // Delivers to every component of this node if the node is active.
    void sendMessage(std::string_view name, const MessageArg& arg = {});

    const std::shared_ptr<detail::Life<Node>>& lifeToken() const { return life_; }

  private:
    friend class World;
    friend class NodeBuilder;
    Node(World& world, std::string name);

    std::size_t siblingCount() const;
    std::vector<Ref<Component>> componentRefs() const;
    void propagateActive(bool parentActive);
    void markDestroyPending();

    World* world_;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<detail::Life<Node>> life_;
    Vec3 position_{};
    Vec3 rotation_{};
    Vec3 scale_{1, 1, 1};
    Vec2 size_{100, 100};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool inWorld_ = false;  // attached under a world root
    bool destroyPending_ = false;
};

template <class T>
T* Component::get() const {
    return node_->get<T>();
}

template <class T>
T* Node::getInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = get<T>()) return t;
    for (auto& c : children_)
        if (auto* t = c->getInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Shows or hides a node through a handle that may be empty (then nothing happens).
inline void showNode(const NodeRef& node, bool shown) {
    if (node) node->setActive(shown);
}

}  // namespace engine
