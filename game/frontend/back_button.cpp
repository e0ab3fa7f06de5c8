#include "game/frontend/back_button.h"

#include <algorithm>
#include <cmath>

#include "engine/input/event_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"
#include "game/frontend/back_confirm.h"
#include "game/level/scene_panel_common.h"

namespace game {

namespace {

// The panel loader names every overlay it builds after itself.
constexpr const char* kOverlayName = "PanelManager";
constexpr const char* kUiRoot = "Canvas_ui/Root";

// Where the close buttons of overlays and the return buttons of close-ups sit, most likely first.
constexpr const char* kOverlayClose[] = {"root/close", "close", "root/quxiao", "root/ok"};
constexpr const char* kPanelReturn[] = {"return", "root/return", "close", "root/close"};

// An overlay that takes the pointer over most of the screen holds the player until closed; a
// passing hint or label does not, and the press goes past it.
bool blocksTheGame(const engine::Node& n, const engine::Node& canvas) {
    if (!n.activeInHierarchy()) return false;
    for (std::size_t i = 0; i < n.componentCount(); ++i) {
        auto* g = dynamic_cast<engine::Graphic*>(n.component(i));
        if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
        engine::Vec2 s = n.size();
        for (const engine::Node* p = &n; p; p = p->parent()) {
            s.x *= std::fabs(p->scale().x);
            s.y *= std::fabs(p->scale().y);
        }
        if (s.x >= canvas.size().x / 2 && s.y >= canvas.size().y / 2) return true;
    }
    for (std::size_t i = 0; i < n.childCount(); ++i)
        if (blocksTheGame(*n.child(i), canvas)) return true;
    return false;
}

void overlaysIn(engine::Node& n, const engine::Node& canvas, engine::Node*& top) {
    if (!n.activeInHierarchy()) return;
    if (n.name() == kOverlayName && blocksTheGame(n, canvas)) top = &n;
    for (std::size_t i = 0; i < n.childCount(); ++i)
        overlaysIn(*n.child(i), canvas, top);
}

// The overlay drawn on top of all others that holds the player, if any is open.
engine::Node* topOverlay(engine::World& world) {
    std::vector<std::pair<int, engine::Node*>> canvases;
    for (engine::Node* r : world.roots())
        if (auto* c = r->get<engine::Canvas>(); c && r->activeInHierarchy())
            canvases.emplace_back(c->sortOrder, r);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    engine::Node* top = nullptr;
    for (auto& [order, root] : canvases)
        overlaysIn(*root, *root, top);
    return top;
}

// A click as a finger would give it, to whatever takes the button's clicks.
bool pressButton(engine::World& world, engine::Node* button) {
    if (!button || !button->activeInHierarchy()) return false;
    engine::EventSystem& events = world.events();
    engine::Node* handler = events.handlerFor(button, engine::PointerKind::Click);
    if (!handler) return false;
    engine::PointerEvent e;
    e.kind = engine::PointerKind::Click;
    e.position = e.pressPosition = button->worldPosition();
    e.hit = button;
    return events.send(handler, e);
}

template <std::size_t N>
bool pressFirst(engine::World& world, engine::Node& panel, const char* const (&paths)[N]) {
    for (const char* path : paths)
        if (pressButton(world, panel.find(path))) return true;
    return false;
}

bool closeTopPanel(engine::World& world) {
    PanelManager* manager = world.classState<PanelManagerStatics>().instance.get();
    if (!manager || manager->panelList.size() <= 1) return false;
    engine::Node* top = manager->panelList.back().get();
    auto* scene = top ? top->get<scenePanel_common>() : nullptr;
    if (top && top->activeInHierarchy()) {
        // A scene panel's way back is its button 9 when that leads back.
        if (scene && scene->str[9].empty() && pressButton(world, top->find("btn_9"))) return true;
        if (!scene && pressFirst(world, *top, kPanelReturn)) return true;
    }
    // No return button in view: the same step back without it, as a scene panel's button 9 or
    // a close-up's return takes it.
    manager->lastPanel(scene != nullptr, false);
    return true;
}

void ask(engine::World& world, backConfirm::Ask what) {
    engine::Node* ui = world.find(kUiRoot);
    if (!ui) return;
    engine::Node* box = PanelManager::GetInstance(world).LoadOther(backConfirm::kTemplate, ui);
    if (auto* confirm = box ? box->get<backConfirm>() : nullptr) confirm->ask(what);
}

}  // namespace

void backButton::onEnable() {
    if (!handlerId_) handlerId_ = world().events().addBackHandler([this] { return press(); });
}

void backButton::onDisable() {
    world().events().removeBackHandler(handlerId_);
    handlerId_ = 0;
}

bool backButton::press() {
    engine::World& w = world();
    if (engine::Node* overlay = topOverlay(w)) {
        // An overlay without a close button (a dialogue, a question) is answered with its own
        // buttons; the press must not reach the panel beneath it.
        pressFirst(w, *overlay, kOverlayClose);
        return true;
    }
    if (closeTopPanel(w)) return true;
    if (w.sceneName() == "gameScene") {
        ask(w, backConfirm::Ask::GoHome);
        return true;
    }
    if (w.sceneName() == "home") {
        ask(w, backConfirm::Ask::Quit);
        return true;
    }
    return false;
}

}  // namespace game
