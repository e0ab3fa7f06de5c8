/*
 * Implements the scene tree: each node owns its children and components, while parent_ is a plain
 * pointer back up. Positions, rotations and scales are stored relative to the parent, and world
 * values are computed by walking up on each call. Activation flows down from setActive() through
 * propagateActive(), which tells the World about each enabled or disabled node's components. Those
 * calls and message handlers can change the tree, so loops that make them run over weak references
 * taken beforehand.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"

namespace engine {

NodeRef::NodeRef(const Node* node) : life_(node ? node->lifeToken() : nullptr) {}

Node::Node(World& world, std::string name)
    : world_(&world), name_(std::move(name)), life_(std::make_shared<detail::Life<Node>>()) {
    life_->object = this;
}

Node::~Node() {
    // Cleared first, so references to this node already read null while its children and
    // components are destroyed.
    life_->object = nullptr;
    children_.clear();
    components_.clear();
}

std::string Node::path() const {
    std::string p = name_;
    for (Node* n = parent_; n; n = n->parent_)
        p = n->name_ + "/" + p;
    return p;
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_)
        n = n->parent_;
    return n;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& c : children_)
        out.push_back(c.get());
    return out;
}

// A node is not its own ancestor, which is why setParent() tests that case separately.
bool Node::isAncestorOf(const Node* other) const {
    for (const Node* n = other ? other->parent_ : nullptr; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

void Node::setParent(Node* parent, bool keepLocal) {
    if (parent == this || isAncestorOf(parent)) {
        world_->log().warn("setParent: '", path(), "' cannot become a child of its own subtree");
        return;
    }
    // The world pose is taken before detaching, while the old parent chain is still there.
    Vec2 worldPos = worldPosition();
    float worldRot = rotation_.z;
    Vec3 worldScale = scale_;
    for (Node* n = parent_; n; n = n->parent_) {
        worldRot += n->rotation_.z;
        worldScale = {worldScale.x * n->scale_.x, worldScale.y * n->scale_.y, worldScale.z};
    }
    auto owned = world_->detach(this);
    // Without ownership there is nothing to attach, so the move stops here.
    if (!owned) return;
    world_->attach(std::move(owned), parent);
    if (keepLocal) return;
    // Takes the new ancestors out again: own scale 3 under an old parent of 2 is 6 in the world,
    // and under a new parent of 4 it becomes 1.5. An ancestor scale of 0 cannot be divided out and
    // gives 0.
    for (Node* n = parent_; n; n = n->parent_) {
        worldRot -= n->rotation_.z;
        worldScale.x = n->scale_.x != 0 ? worldScale.x / n->scale_.x : 0;
        worldScale.y = n->scale_.y != 0 ? worldScale.y / n->scale_.y : 0;
    }
    rotation_.z = worldRot;
    scale_ = worldScale;
    setWorldPosition(worldPos);
}

std::size_t Node::siblingCount() const {
    return parent_ ? parent_->children_.size() : world_->roots().size();
}

int Node::siblingIndex() const {
    if (!parent_) {
        auto roots = world_->roots();
        auto it = std::find(roots.begin(), roots.end(), this);
        return it == roots.end() ? -1 : int(it - roots.begin());
    }
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return int(i);
    return -1;
}

// Roots are left alone, as their order is not held in a parent's list.
void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    int from = siblingIndex();
    if (from < 0) return;
    index = std::clamp(index, 0, int(list.size()) - 1);
    auto self = std::move(list[std::size_t(from)]);
    list.erase(list.begin() + from);
    // The index counts places after the removal, so it is the final one: moving A to 2 in A B C D
    // gives B C A D.
    list.insert(list.begin() + index, std::move(self));
}

Node* Node::findChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Empty parts are skipped, so "a//b" equals "a/b" and "" returns this node. A missing part ends
// the search with null.
Node* Node::find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty() && n) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        if (!part.empty()) n = n->findChild(part);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(n);
}

void Node::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Outside the world only the flag is stored, and no component is notified.
    if (!inWorld_) return;
    propagateActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::propagateActive(bool parentActive) {
    bool now = activeSelf_ && parentActive && inWorld_;
    // An unchanged state ends the walk: below an inactive child, nothing changes when this node is
    // switched.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    auto self = life_;
    auto comps = componentRefs();
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c) continue;
        if (now)
            world_->onComponentActivated(*c);
        else
            world_->onComponentDeactivated(*c);
        // A callback may have destroyed this node, so members are off limits once the token is
        // empty.
        if (!self->object) return;
    }
    std::vector<NodeRef> kids;
    kids.reserve(children_.size());
    for (auto& c : children_)
        kids.emplace_back(c.get());
    for (auto& k : kids) {
        Node* child = k.get();
        // A child moved elsewhere by a callback is skipped. The current activeInHierarchy_ is
        // passed instead of `now`, because a callback may have switched this node again.
        if (child && child->parent_ == this) child->propagateActive(activeInHierarchy_);
        if (!self->object) return;
    }
}

Affine Node::localMatrix() const {
    // Rotation about x or y reads as a squash of the picture, enough for card flips.
    float sx = scale_.x * std::cos(rotation_.y * kDegToRad);
    // A 60 degree turn halves the side (cosine 0.5), and 180 degrees mirrors it.
    float sy = scale_.y * std::cos(rotation_.x * kDegToRad);
    return Affine::trs({position_.x, position_.y}, rotation_.z, {sx, sy});
}

Affine Node::worldMatrix() const {
    Affine m = localMatrix();
    // Parents multiply from the left, so a point passes through the node's own matrix first and
    // the topmost ancestor's last.
    for (Node* n = parent_; n; n = n->parent_)
        m = n->localMatrix() * m;
    return m;
}

void Node::setWorldPosition(Vec2 p) {
    Vec2 local = parent_ ? parent_->toLocalPoint(p) : p;
    position_.x = local.x;
    position_.y = local.y;
}

Vec2 Node::toLocalPoint(Vec2 worldPoint) const {
    auto inv = worldMatrix().inverse();
    // A matrix with no inverse, as with a scale of 0, gives the origin.
    return inv ? inv->apply(worldPoint) : Vec2{};
}

Vec2 Node::toWorldPoint(Vec2 localPoint) const {
    return worldMatrix().apply(localPoint);
}

// The result is in the space of this node's own position_, so it can be assigned there to line the
// two up.
Vec2 Node::positionOf(const Node& other) const {
    Vec2 w = other.worldPosition();
    return parent_ ? parent_->toLocalPoint(w) : w;
}

Component* Node::addComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->node_ = this;
    // Components from the registry's create() already carry their name.
    if (c->typeName_.empty()) c->typeName_ = std::string(world_->registry().nameOf(typeid(*c)));
    components_.push_back(std::move(component));
    if (activeInHierarchy_) world_->onComponentActivated(*c);
    return c;
}

void Node::sendMessage(std::string_view name, const MessageArg& arg) {
    if (!activeInHierarchy_) return;
    // Weak references let a handler add or destroy components during the loop; added ones miss
    // this message.
    for (auto& ref : componentRefs())
        if (Component* c = ref.get()) c->receive(name, arg);
}

std::vector<Ref<Component>> Node::componentRefs() const {
    std::vector<Ref<Component>> refs;
    refs.reserve(components_.size());
    for (auto& c : components_)
        refs.emplace_back(c.get());
    return refs;
}

// Only sets flags, down the whole subtree; nothing is destroyed here.
void Node::markDestroyPending() {
    destroyPending_ = true;
    for (auto& c : children_)
        c->markDestroyPending();
}

}  // namespace engine
