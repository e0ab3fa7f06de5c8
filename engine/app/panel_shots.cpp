/*
 * Takes one picture per panel name during a run. After each world frame, afterFrame() finds the
 * top panel of each watch, notes when it last changed and, once it has stayed long enough, hands a
 * file name to the writer. Names link the steps: cameOnTop_ collects those noticed, seen_ those
 * already tried, and written_ those the writer accepted. The first failed write ends the picture
 * taking for good.
 */
#include "engine/app/panel_shots.h"

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// A node name as a file name: no folder separators, no hidden or parent-folder names.
std::string fileNameOf(const std::string& name) {
    std::string out;
    for (char c : name)
        out += (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) ? '_' : c;
    // An empty name becomes "_" and ".." becomes "_..", so the result can't point at a parent
    // folder.
    if (out.empty() || out[0] == '.') out.insert(out.begin(), '_');
    return out;
}

}  // namespace

PanelShots::PanelShots(World& world, PanelShotSettings settings, Writer writer)
    : world_(world), settings_(std::move(settings)), writer_(std::move(writer)) {
    // This private registry holds the engine's types alone, which is how panelName() tells the
    // game's components apart.
    registerEngineComponents(engineTypes_);
    // On a page root the loader's panels (a question, a dialogue) are watched apart from the
    // page's own, so a close-up that opens straight into its question is pictured with it.
    for (const auto& r : settings_.pageRoots) {
        watches_.push_back({r, false, {}, {}, 0});
        watches_.push_back({r, true, {}, {}, 0});
    }
    for (const auto& r : settings_.overlayRoots)
        watches_.push_back({r, true, {}, {}, 0});
    listener_ = world_.frameDone.add([this] { afterFrame(); });
}

PanelShots::~PanelShots() {
    world_.frameDone.remove(listener_);
}

std::vector<std::string> PanelShots::missed() const {
    std::vector<std::string> out;
    for (const auto& name : cameOnTop_)
        if (!seen_.contains(name)) out.push_back(name);
    return out;
}

std::string PanelShots::panelName(const Node& node) const {
    if (node.name() != settings_.sharedName) return node.name();
    // Goes from the last component to the first, so the latest type unknown to the engine gives
    // the name. Without one, the shared name stays.
    for (std::size_t i = node.componentCount(); i > 0; --i)
        if (const std::string& type = node.component(i - 1)->typeName();
            !type.empty() && !engineTypes_.has(type))
            return type;
    return node.name();
}

Node* PanelShots::topPanel(const Watch& w) const {
    Node* root = world_.find(w.rootPath);
    if (!root) return nullptr;
    // Later children are drawn over earlier ones, so the search starts at the end.
    for (std::size_t i = root->childCount(); i > 0; --i) {
        Node* c = root->child(i - 1);
        if (!c->activeInHierarchy() || c->destroyPending()) continue;
        if (w.loaderPanels != (c->name() == settings_.sharedName)) continue;
        return c;
    }
    return nullptr;
}

void PanelShots::afterFrame() {
    if (failed_) return;
    const double now = world_.time().unscaledTime;
    for (auto& w : watches_) {
        Node* top = topPanel(w);
        std::string name = top ? panelName(*top) : "";
        // A new top panel restarts the wait. The name is compared too, since the same node can
        // come to be named after another component.
        if (top != w.top.get() || name != w.name) {
            w.top = top;
            w.name = name;
            w.since = now;
            if (top) cameOnTop_.insert(name);
            continue;
        }
        // With settleSeconds at 0.45, a panel noticed at 10.0 is pictured in the first frame at or
        // after 10.45. Unscaled time keeps this working while the game is paused.
        if (!top || seen_.contains(name) || now - w.since < settings_.settleSeconds) continue;
        seen_.insert(name);
        std::string file = settings_.folder + "/" + fileNameOf(name) + ".png";
        std::string error;
        if (!writer_(file, error)) {
            world_.log().error("panel screenshots stop: ", file, ": ", error);
            failed_ = true;
            return;
        }
        written_.push_back(name);
    }
}

}  // namespace engine
