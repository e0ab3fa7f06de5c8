/*
 * Keeps the node forest and takes components through waking, starting, ticking and destruction. A
 * frame moves the clock and input first, then fixed ticks, updates, scheduled calls and tweens,
 * and ends with queued destruction and any pending scene load. Calls that would upset a walk in
 * progress, such as destroy and loadScene, only record a request for endFrame to carry out.
 * Component callbacks may destroy nodes, so queues and destruction passes hold weak references and
 * test them before use. Enabling a component puts it in the tick lists at once, but it is not
 * ticked until runStarts has started it.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node_cloner.h"
#include "engine/scene/template_loader.h"
#include "engine/tween/tween_manager.h"

namespace engine {

namespace {
// A long stall (a debugger, a suspended app) must not fast-forward the game in one frame.
constexpr float kMaxDeltaTime = 1.0f / 3.0f;
}  // namespace

World::World(Services services, std::uint64_t seed)
    : services_(services),
      random_(seed),
      tweens_(std::make_unique<TweenManager>(*this)),
      events_(std::make_unique<EventSystem>(*this)) {}

World::~World() {
    tearingDown_ = true;
    while (!roots_.empty())
        destroyImmediate(roots_.back().get());
    // Members die in reverse order of declaration, which would take events_ first; the reset here
    // ends the tweens while the event system still exists.
    tweens_.reset();
}

Node* World::createNode(std::string name, Node* parent) {
    return attach(createDetached(std::move(name)), parent);
}

std::unique_ptr<Node> World::createDetached(std::string name) {
    return std::unique_ptr<Node>(new Node(*this, std::move(name)));
}

// Takes ownership and returns the raw pointer, or null for a null node. With no parent the node
// becomes a root, which counts as in the world and active above it.
Node* World::attach(std::unique_ptr<Node> node, Node* parent) {
    if (!node) return nullptr;
    Node* n = node.get();
    if (parent) {
        n->parent_ = parent;
        parent->children_.push_back(std::move(node));
    } else {
        n->parent_ = nullptr;
        roots_.push_back(std::move(node));
    }
    bool inWorld = parent ? parent->inWorld_ : true;
    // A subtree is in the world or out of it as a whole, so only a change needs the walk.
    std::vector<Node*> stack;
    if (n->inWorld_ != inWorld) stack.push_back(n);
    while (!stack.empty()) {
        Node* cur = stack.back();
        stack.pop_back();
        cur->inWorld_ = inWorld;
        for (auto& c : cur->children_)
            stack.push_back(c.get());
    }
    // Comes after the walk, so code run by the activation finds inWorld_ already right on the
    // whole subtree.
    n->propagateActive(parent ? parent->activeInHierarchy_ : true);
    return n;
}

std::unique_ptr<Node> World::detach(Node* node) {
    auto& list = node->parent_ ? node->parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [node](auto& p) { return p.get() == node; });
    if (it == list.end()) return nullptr;
    // Ownership is taken out before the erase, which would otherwise destroy the node along with
    // its slot.
    auto owned = std::move(*it);
    list.erase(it);
    node->parent_ = nullptr;
    return owned;
}

std::vector<Node*> World::roots() const {
    std::vector<Node*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        out.push_back(r.get());
    return out;
}

Node* World::find(std::string_view path) const {
    // A step that names several active siblings goes on through each in turn until the rest of
    // the path is found: every panel the panel loader opens is called "PanelManager".
    auto below = [](auto& self, Node* n, std::string_view rest) -> Node* {
        // An empty remainder means n is the answer, so "A/" finds the same node as "A".
        if (rest.empty()) return n;
        auto s = rest.find('/');
        auto part = rest.substr(0, s);
        std::string_view after = s == std::string_view::npos ? "" : rest.substr(s + 1);
        for (auto& c : n->children_)
            if (c->activeInHierarchy_ && c->name_ == part)
                if (Node* hit = self(self, c.get(), after)) return hit;
        return nullptr;
    };
    // For "Canvas_ui/Root" the slash is at 9, so first is "Canvas_ui" and rest is "Root"; below
    // then matches a child named "Root" and returns it, as nothing is left of the path.
    auto slash = path.find('/');
    auto first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (auto& r : roots_) {
        if (!r->activeInHierarchy_ || r->name_ != first) continue;
        if (Node* n = below(below, r.get(), rest)) return n;
    }
    return nullptr;
}

Node* World::instantiate(const Node& source, Node* parent) {
    auto copy = cloneTree(*this, source);
    // Named before attach, so code that runs as the copy enters the tree sees the final name.
    copy->setName(source.name() + "(Clone)");
    return attach(std::move(copy), parent);
}

Node* World::instantiate(const std::string& templatePath, Node* parent) {
    auto tree = buildTemplate(*this, templatePath);
    if (!tree) return nullptr;
    tree->setName(tree->name() + "(Clone)");
    return attach(std::move(tree), parent);
}

void World::destroy(Node* node) {
    if (!node || node->destroyPending_) return;
    node->markDestroyPending();
    // The queue does not own the node: one destroyed earlier by other means is skipped by
    // endFrame.
    destroyQueue_.emplace_back(node);
}

// Works in three stages: disable the subtree, send onDestroy through it, then unlink and free it.
// The first two run callbacks that may themselves destroy the node, so guard is tested after each.
void World::destroyImmediate(Node* node) {
    if (!node) return;
    NodeRef guard(node);
    if (node->activeInHierarchy_) {
        // Deactivating with the node still in place gives onDisable in tree order.
        bool self = node->activeSelf_;
        node->inWorld_ = false;
        node->propagateActive(false);
        if (!guard) return;
        node->activeSelf_ = self;
    }
    destroyTree(node);
    if (!guard) return;
    auto owned = detach(node);
    owned.reset();
}

// Lists the subtree parents first, then notifies from that list. Children are pushed in reverse so
// that the first is popped first: A with children B and C gives A, B, B's descendants, C.
void World::destroyTree(Node* node) {
    std::vector<NodeRef> order;
    std::vector<Node*> stack{node};
    while (!stack.empty()) {
        Node* cur = stack.back();
        stack.pop_back();
        order.emplace_back(cur);
        // Makes a later destroy call on this node return without queueing it.
        cur->destroyPending_ = true;
        for (auto it = cur->children_.rbegin(); it != cur->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    for (auto& ref : order) {
        Node* n = ref.get();
        if (!n) continue;
        for (auto& cref : n->componentRefs()) {
            Component* c = cref.get();
            if (!c) continue;
            onComponentDestroyed(*c);
        }
    }
}

const std::string& World::dataFolderProblem() const {
    static const std::string none;
    return services_.dataFolderProblem ? *services_.dataFolderProblem : none;
}

void World::dontDestroyOnLoad(Node* node) {
    if (!node) return;
    // Scene loading looks only at roots when it picks what to keep, so the node has to become one
    // for its mark to count.
    if (node->parent_) node->setParent(nullptr);
    if (!isPersistent(node)) persistent_.emplace_back(node);
}

bool World::isPersistent(const Node* node) const {
    return std::any_of(persistent_.begin(), persistent_.end(),
                       [node](const NodeRef& r) { return r.get() == node; });
}

// A second call before the load replaces the first, and an empty name leaves nothing to load.
void World::loadScene(std::string name) {
    pendingScene_ = std::move(name);
}

bool World::loadSceneNow(const std::string& name) {
    // Read before anything is destroyed, so a missing scene leaves the current one running.
    auto scene = resources().json("scenes/" + name);
    if (!scene) {
        log().error("scene '", name, "' not found under ", resources().root(), "/scenes");
        return false;
    }
    // Collected first because destroyImmediate removes entries from roots_, and destroying one
    // root may take another with it.
    std::vector<NodeRef> doomed;
    for (auto& r : roots_)
        if (!isPersistent(r.get())) doomed.emplace_back(r.get());
    for (auto& d : doomed)
        destroyImmediate(d.get());
    std::erase_if(persistent_, [](const NodeRef& r) { return !r; });
    sceneName_ = name;
    log().info("scene loaded: ", name);
    for (auto& root : buildScene(*this, *scene, "scene " + name))
        attach(std::move(root), nullptr);
    return true;
}

void World::performSceneLoad() {
    if (pendingScene_.empty()) return;
    // What was enabled this frame starts before the scene goes: a singleton made late in the
    // frame has marked itself persistent by then.
    runStarts();
    // Read after runStarts, so a loadScene made by a start still takes effect now. Cleared before
    // the load, so a request made while the new scene wakes is kept for the next frame.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    loadSceneNow(name);
}

void World::onComponentActivated(Component& c) {
    // awake and onEnable may destroy the component; the token outlives it and shows that, so c is
    // not touched again afterwards.
    auto token = c.lifeToken();
    if (!c.awoken_) {
        c.awoken_ = true;
        c.wakeSeq_ = nextWakeSeq_++;
        c.awake();
        if (!token->object) return;
    }
    // Tested after awake, which may have disabled the component. enabledNotified_ keeps onEnable
    // from running twice without an onDisable between.
    if (c.enabled_ && c.node_->activeInHierarchy_ && !c.enabledNotified_) {
        c.enabledNotified_ = true;
        joinTickLists(c);
        c.onEnable();
        if (!token->object) return;
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.emplace_back(&c);
        }
    }
}

void World::onComponentDeactivated(Component& c) {
    if (!c.enabledNotified_) return;
    // Must be cleared before leaveTickLists, which keeps an enabled, awake component in the lists
    // it still wants.
    c.enabledNotified_ = false;
    leaveTickLists(c);
    scheduler_.cancelOwnedBy(c);
    c.onDisable();
}

void World::onComponentDestroyed(Component& c) {
    scheduler_.cancelOwnedBy(c);
    // onDestroy goes only to components that woke, and clearing the flag first keeps it to one
    // call.
    if (c.awoken_) {
        c.awoken_ = false;
        leaveTickLists(c);
        c.onDestroy();
    }
}

// The wake number is the sort key, so a component that is disabled and enabled again returns to
// its old place: of 1, 2 and 3, number 2 goes back between the others.
void World::joinTickLists(Component& c) {
    if (c.updates_ && !c.inUpdates_) {
        c.inUpdates_ = true;
        updates_.add(&c, c.wakeSeq_);
    }
    if (c.fixedUpdates_ && !c.inFixedUpdates_) {
        c.inFixedUpdates_ = true;
        fixedUpdates_.add(&c, c.wakeSeq_);
    }
}

void World::leaveTickLists(Component& c) {
    if (c.inUpdates_ && (!c.updates_ || !c.enabledNotified_ || !c.awoken_)) {
        c.inUpdates_ = false;
        updates_.remove(&c, c.wakeSeq_);
    }
    if (c.inFixedUpdates_ && (!c.fixedUpdates_ || !c.enabledNotified_ || !c.awoken_)) {
        c.inFixedUpdates_ = false;
        fixedUpdates_.remove(&c, c.wakeSeq_);
    }
}

void World::beginFrame(float realDt) {
    // A stall of 2 s counts as 1/3 s and a negative step as 0; with a timeScale of 0.5 that 1/3 s
    // moves game time by 1/6 s.
    float dt = std::clamp(realDt, 0.0f, kMaxDeltaTime);
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;
    time_.frameCount += 1;
    events_->dispatchQueued();
    events_->updateSelected();
}

void World::runStarts() {
    if (startQueue_.empty()) return;
    // Works on a batch taken out of the queue, so components enabled by a start wait for the next
    // runStarts call instead of growing the list under the loop.
    auto pending = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c || c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            startQueue_.push_back(ref);  // starts when it is next active
            continue;
        }
        c->started_ = true;
        c->startQueued_ = false;
        c->start();
    }
}

void World::runFixedTicks() {
    runStarts();
    time_.fixedAccumulator += time_.deltaTime;
    // With a fixed step of 0.02 and 0.05 accumulated, two ticks run and about 0.01 carries over. A
    // step of zero or less runs none, as the loop could not end.
    while (time_.fixedDeltaTime > 0 && time_.fixedAccumulator >= time_.fixedDeltaTime) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        fixedUpdates_.forEach([](Component* c) {
            if (c->started_ && c->isActiveAndEnabled()) c->fixedUpdate();
        });
    }
}

void World::runUpdates() {
    // Fixed ticks may have enabled components since the last call; starting them here lets them
    // update in this same frame.
    runStarts();
    const float dt = time_.deltaTime;
    updates_.forEach([dt](Component* c) {
        if (c->started_ && c->isActiveAndEnabled()) c->update(dt);
    });
}

void World::runScheduled() {
    scheduler_.run(time_.time);
}

void World::runTweens() {
    tweens_->update(time_.deltaTime, time_.unscaledDeltaTime);
}

void World::endFrame() {
    // Destroy requests made by callbacks during this loop land in the emptied queue and wait for
    // the next frame.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : queue)
        if (Node* n = ref.get()) destroyImmediate(n);
    performSceneLoad();
    updates_.compact();
    fixedUpdates_.compact();
}

void World::step(float realDt) {
    beginFrame(realDt);
    runFixedTicks();
    runUpdates();
    runScheduled();
    runTweens();
    lateFrame.emit();
    endFrame();
    frameDone.emit();
}

}  // namespace engine
