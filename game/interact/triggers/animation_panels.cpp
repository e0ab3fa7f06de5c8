/*
 * Loads animation templates for two containers that differ in when they complete. showAnimHas1
 * ignores the result of loadAnimation and completes even if nothing was loaded, while
 * showAnimHasCB hangs its completion on the destruction of the loaded object, reported by animCB.
 * aotoDestory is a separate timer that removes its target.
 */
#include "game/interact/triggers/animation_panels.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/panel_manager.h"

namespace game {

namespace {
constexpr const char* kDefaultParent = "Canvas_ui/Root";
}

engine::Node* loadAnimation(engine::Component& owner, const std::string& path,
                            const std::string& parentPath) {
    // With the default, this binds to a temporary string, which the const reference keeps alive
    // until the function returns.
    const std::string& where = parentPath.empty() ? std::string(kDefaultParent) : parentPath;
    engine::Node* parent = owner.world().find(where);
    if (!parent) {
        owner.log().warn(owner.node().name(), ": no ", where, " to show ", path, " under");
        return nullptr;
    }
    if (path.empty()) {
        owner.log().warn(owner.node().name(), ": no animation template to show");
        return nullptr;
    }
    return PanelManager::GetInstance(owner.world()).LoadOther(path, parent);
}

void showAnimHas1::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("path", path);
    f("showUIPath", showUIPath);
}

void showAnimHas1::onEnable() {
    baseGuizi::onEnable();
    loadAnimation(*this, path, showUIPath);
    onOpen();
}

void showAnimHasCB::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("path", path);
    f("showUIPath", showUIPath);
}

void showAnimHasCB::start() {
    engine::Node* shown = loadAnimation(*this, path, showUIPath);
    auto* watcher = shown ? shown->get<animCB>() : nullptr;
    // Without a loaded object or an animCB on it, nothing here will call onOpen, so the container
    // stays uncompleted.
    if (!watcher) return;
    // The animation may outlive this container (a panel closed under it).
    engine::Ref<baseGuizi> self(this);
    watcher->cb = [self] {
        if (self) self->onOpen();
    };
}

void animCB::onDestroy() {
    // Calling an empty std::function throws, and cb stays empty until someone sets it.
    if (cb) cb();
}

void aotoDestory::describe(engine::Fields& f) {
    f("time", time);
    f("destoryGo", destoryGo);
}

void aotoDestory::start() {
    // A component-owned call: it stops with this component, so a destroyed target is never reached.
    invoke(time, [this] {
        // The target may already have been destroyed by other means before the time is up.
        if (destoryGo) world().destroy(destoryGo.get());
    });
}

}  // namespace game
