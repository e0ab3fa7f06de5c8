/*
 * Gives a component its link to the world: enabling, timers and leaving the tick lists go to the
 * World reached through its node, while named messages run from handlers stored here.
 * Node::addComponent sets node_, so a constructor can register handlers but cannot use world(),
 * log() or the timers.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

Component::Component() : life_(std::make_shared<detail::Life<Component>>()) {
    life_->object = this;
}

Component::~Component() {
    // Holders of the token outlive the component and read null from here on.
    life_->object = nullptr;
}

World& Component::world() const {
    return node_->world();
}

Log& Component::log() const {
    return node_->world().log();
}

void Component::update(float /*dt*/) {
    // An override that calls this base version drops out of the walk as well.
    updates_ = false;
    world().leaveTickLists(*this);
}

void Component::fixedUpdate() {
    fixedUpdates_ = false;
    world().leaveTickLists(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && node_ && node_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Under an inactive node only the flag changes; Node::propagateActive reports the component
    // once the node becomes active.
    if (!node_ || !node_->activeInHierarchy()) return;
    if (enabled)
        world().onComponentActivated(*this);
    else
        world().onComponentDeactivated(*this);
}

void Component::onMessage(std::string name, MessageHandler handler) {
    handlers_.emplace_back(std::move(name), std::move(handler));
}

bool Component::receive(std::string_view name, const MessageArg& arg) {
    bool handled = false;
    // A handler may destroy this component, so the token is held and checked before handlers_ is
    // touched again.
    auto token = life_;
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        if (handlers_[i].first != name) continue;
        // Copied because a handler may register another one and reallocate the vector.
        auto fn = handlers_[i].second;
        fn(arg);
        handled = true;
        if (!token->object) break;
    }
    return handled;
}

int Component::invoke(float delay, std::function<void()> fn) {
    return world().scheduler().add(*this, world().time().time + delay, 0, std::move(fn));
}

int Component::invokeRepeating(float delay, float interval, std::function<void()> fn) {
    // invoke() passes 0 for a single call, so a repeat needs a positive interval.
    return world().scheduler().add(*this, world().time().time + delay,
                                   interval > 0 ? interval : 1e-6, std::move(fn));
}

void Component::cancelInvoke(int id) {
    world().scheduler().cancel(id);
}

void Component::cancelAllInvokes() {
    world().scheduler().cancelOwnedBy(*this);
}

bool Component::isInvoking() const {
    return world().scheduler().hasOwnedBy(*this);
}

}  // namespace engine
