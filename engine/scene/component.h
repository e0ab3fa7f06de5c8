#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/message.h"
#include "engine/scene/node_ref.h"

namespace engine {

class Node;
class World;
class Log;
struct PointerEvent;
enum class PointerKind;

// Lifecycle, in the words the game uses (one hook per wording, everywhere):
//   "when created"          -> awake()      first time the node is active in the hierarchy
//   "each time enabled"     -> onEnable()   after awake, and on every later activation
//   "when first enabled",   -> start()      once, after the first onEnable and every awake of
//   "when it (first) starts"                the same instantiation or scene load, before the
//                                           first update (in the frame it was enabled in) and
//                                           before that frame's scene load
//   "each time enabled after the first"     onEnable() once start() has run
//   "each frame"            -> update(dt)   scaled frame time
//   "each fixed tick"       -> fixedUpdate() as often as scaled game time requires
//   "each time disabled"    -> onDisable()  deactivation, and before destruction when active
//   "when destroyed"        -> onDestroy()  only for components that were awake
class Component {
  public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void describe(Fields&) {}

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // A component that does not override these is dropped from the world's walks after the
    // first call, so a frame visits only components with per-frame work.
    virtual void update(float dt);
    virtual void fixedUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Pointer events reach the nearest node, from the hit upward, with a component that handles
    // that kind.
    virtual bool handlesPointer(PointerKind) const { return false; }
    virtual void onPointer(const PointerEvent&) {}

    Node& node() const { return *node_; }
    World& world() const;
    Log& log() const;
    const std::string& typeName() const { return typeName_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* get() const;

    // Named messages: registered once (usually in the constructor), received through
    // Node::sendMessage while the node is active.
    using MessageHandler = std::function<void(const MessageArg&)>;
    void onMessage(std::string name, MessageHandler handler);
    bool receive(std::string_view name, const MessageArg& arg);

    // Delayed and repeating calls in scaled game time; they stop when this component is disabled
    // or destroyed. Return an id for cancelInvoke.
    int invoke(float delay, std::function<void()> fn);
    int invokeRepeating(float delay, float interval, std::function<void()> fn);
    void cancelInvoke(int id);
    void cancelAllInvokes();
    bool isInvoking() const;

    const std::shared_ptr<detail::Life<Component>>& lifeToken() const { return life_; }

  private:
    friend class Node;
    friend class World;
    friend class ComponentRegistry;

    Node* node_ = nullptr;
    std::string typeName_;
    std::shared_ptr<detail::Life<Component>> life_;
    std::vector<std::pair<std::string, MessageHandler>> handlers_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledNotified_ = false;  // onEnable delivered and onDisable not yet
    bool updates_ = true;           // false once the default update ran
    bool fixedUpdates_ = true;
    bool inUpdates_ = false;  // in the world's update walk
    bool inFixedUpdates_ = false;
    std::uint64_t wakeSeq_ = 0;  // walk order: the order components first woke
};

}  // namespace engine
