/*
 * Keeps scene panels on a stack described by two parallel lists: panelList holds the nodes,
 * panelListInfo what is needed to build them again. Load pushes a panel onto the page root and can
 * put the one below away under the manager's node; lastPanel brings that one back and closes the
 * top. Panels put away can get a time stamp in AutoDestoryPanelList, and update regularly sweeps
 * that list to destroy the old ones. A push or pop has to change both stack lists together, and a
 * panel coming back on screen has to lose its stamp.
 */
#include "game/core/panel_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/local_clock.h"

namespace game {

namespace {
constexpr const char* kPageRootPath = "Canvas_scene/PanelRoot";
constexpr float kSweepInterval = 2.0f;
// In seconds, compared only when a sweep runs, so a hidden panel can outlive this by about one
// sweep interval.
constexpr int kHiddenLifetime = 25;

// A node queued for destruction can still be reached through its reference, so testing the
// reference alone is not enough.
bool gone(const engine::NodeRef& n) {
    return !n || n->destroyPending();
}
}  // namespace

PanelManager& PanelManager::GetInstance(engine::World& world) {
    auto& s = world.classState<PanelManagerStatics>();
    // awake stores itself in the same statics, so a manager that is already awake is used here
    // instead of a second one being made.
    if (!s.instance) {
        engine::Node* n = world.createNode("PanelManager");
        s.obj = n;
        s.instance = n->add<PanelManager>();
    }
    return *s.instance;
}

void PanelManager::awake() {
    auto& s = world().classState<PanelManagerStatics>();
    s.instance = this;
    s.obj = &node();
    panelShowRoot = world().find(kPageRootPath);
    pageRoot = panelShowRoot;
}

void PanelManager::update(float dt) {
    checkTime += dt;
    if (checkTime < kSweepInterval) return;
    checkTime = 0;
    sweep();
}

engine::Node* PanelManager::currentPageRoot() {
    // Looked up again when the remembered root has gone or is inactive. The result can still be
    // null, so callers test it.
    if (!pageRoot || !pageRoot->activeInHierarchy()) pageRoot = world().find(kPageRootPath);
    return pageRoot.get();
}

// The order decides between panels of the same name: a registered global object first, then a
// panel on screen, then one put away under the manager.
engine::Node* PanelManager::findChild(const std::string& name) {
    if (levelSceneManagerExists(world()))
        if (engine::Node* registered = findGlobalObject(world(), name)) return registered;
    if (engine::Node* root = currentPageRoot())
        if (engine::Node* shown = root->findChild(name)) return shown;
    return node().findChild(name);
}

engine::Node* PanelManager::LoadOther(const std::string& path, engine::Node* parent) {
    if (path.empty()) return nullptr;
    if (!parent) {
        log().warn("PanelManager: no parent to open ", path, " under");
        return nullptr;
    }
    engine::Node* panel = findChild(path);
    if (panel)
        panel->setParent(parent);
    else
        panel = world().instantiate(path, parent);
    if (!panel) return nullptr;  // the resource loader has said what is missing
    panel->setActive(true);
    panel->setName(node().name());
    return panel;
}

engine::Node* PanelManager::Load(const std::string& path, const std::string& name,
                                 bool HeidLastPanel, bool isAotoDestory) {
    // Taken before the push, so that n - 1 is still the index of the previous top further down.
    std::size_t n = panelList.size();
    if (path.empty() && name.empty()) return nullptr;
    engine::Node* panel = findChild(name);
    // Path and name are joined as they are, so the path must bring its own separator: "UI/" and
    // "Bag" give "UI/Bag".
    if (!panel) panel = world().instantiate(path + name, &node());
    if (!panel) return nullptr;
    // Parented here first so that the panel still belongs to the manager when there is no page
    // root to move it to.
    panel->setParent(&node());
    if (engine::Node* root = currentPageRoot())
        panel->setParent(root);
    else
        log().warn("PanelManager: no ", kPageRootPath, " to show ", name, " on");
    panel->setName(name);
    // Off and on again, so that the panel's enable-time set-up runs even if it was shown.
    panel->setActive(false);
    panel->setActive(true);
    if (n > 0 && HeidLastPanel) {
        engine::NodeRef previous = panelList[n - 1];
        if (previous) {
            previous->setParent(&node());
            // Without a stamp the sweep does not see the covered panel, so passing false keeps it
            // from being timed out.
            if (isAotoDestory) stamp(previous.get());
        }
    }
    GameManager::SetCurSceneTX(world(), name);
    panelList.emplace_back(panel);
    panelListInfo.push_back({path, name, HeidLastPanel ? "true" : "false"});
    // A reused panel may still carry the stamp from when it was put away; left in place, it would
    // let the sweep destroy the panel while it is on screen.
    unstamp(panel);
    return panel;
}

// Goes back one panel. The bottom panel is not closed this way: with fewer than two entries
// nothing happens.
void PanelManager::lastPanel(bool showInit, bool dele) {
    std::size_t n = panelList.size();
    if (n <= 1) return;
    engine::NodeRef below = panelList[n - 2];
    if (gone(below)) {
        // Copied because the erase below removes the original. The stale entry has to go before
        // Load pushes the rebuilt panel: with A destroyed, the stack A, B becomes B, then B, A.
        PanelInfo info = panelListInfo[n - 2];
        panelList.erase(panelList.begin() + std::ptrdiff_t(n - 2));
        panelListInfo.erase(panelListInfo.begin() + std::ptrdiff_t(n - 2));
        Load(info.path, info.name, info.heidLastPanel == "true", true);
        return;
    }
    // Switching off first makes the panel's enable-time set-up run again; without showInit an
    // already active panel returns as it was.
    if (showInit) below->setActive(false);
    below->setActive(true);
    GameManager::SetCurSceneTX(world(), below->name());
    if (engine::Node* root = currentPageRoot()) below->setParent(root);
    unstamp(below.get());
    // Nothing was pushed or erased on this branch, so n still points at the old top.
    closePanelMethod(int(n), dele);
}

void PanelManager::heidPanel(bool) {
    closePanelMethod(int(panelList.size()), false);
}

// `count` is a position counted from 1, so the entry is at count - 1. A count outside the stack is
// ignored, which makes heidPanel on an empty stack do nothing. An entry whose node has already
// gone is only dropped from the lists.
void PanelManager::closePanelMethod(int count, bool dele) {
    if (count < 1 || std::size_t(count) > panelList.size()) return;
    engine::NodeRef top = panelList[std::size_t(count - 1)];
    if (top && dele) {
        world().destroy(top.get());
    } else if (top) {
        top->setParent(&node());
        top->setActive(false);
        stamp(top.get());
    }
    panelList.erase(std::find(panelList.begin(), panelList.end(), top));
    panelListInfo.erase(panelListInfo.begin() + (count - 1));
}

void PanelManager::closeWaiting() {
    if (waitingPanel) world().destroy(waitingPanel.get());
    // Cleared so that a second call does not destroy the same node again.
    waitingPanel.reset();
    GameManager::GetInstance(world()).closeWaiting_();
}

int PanelManager::getTimeC() const {
    engine::LocalDateTime now =
        world().platform() ? world().platform()->localTime() : engine::currentLocalTime();
    // Taking the UTC offset off the local time gives seconds that do not jump when the time zone
    // or daylight saving changes, which would otherwise upset the ages in sweep.
    return int(localSecondsSince1970(now) - now.utcOffsetSeconds);
}

// Keeps one entry per panel: stamping again restarts its waiting time.
void PanelManager::stamp(engine::Node* panel) {
    int now = getTimeC();
    for (auto& [p, time] : AutoDestoryPanelList)
        if (p.get() == panel) {
            time = now;
            return;
        }
    AutoDestoryPanelList.emplace_back(panel, now);
}

void PanelManager::unstamp(engine::Node* panel) {
    std::erase_if(AutoDestoryPanelList, [panel](const auto& e) { return e.first.get() == panel; });
}

void PanelManager::sweep() {
    int now = getTimeC();
    // Collected first, because erasing from the list while looping over it would invalidate the
    // loop. A panel stamped at 1000 stays at 1024 (24 s) and goes at 1026 (26 s). Its stack entry
    // is left alone, and lastPanel uses that to build it again.
    std::vector<engine::NodeRef> expired;
    for (auto& [panel, time] : AutoDestoryPanelList)
        if (now - time >= kHiddenLifetime) expired.push_back(panel);
    for (auto& panel : expired) {
        std::erase_if(AutoDestoryPanelList, [&panel](const auto& e) { return e.first == panel; });
        if (panel) world().destroy(panel.get());
    }
}

}  // namespace game
