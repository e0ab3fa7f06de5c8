/*
 * Names nodes by panel and path and tells how they start out, so that facts about them can be
 * compared as text.
 */
#include "game/lint/panel_tree.h"

#include "game/interact/base_guizi.h"

namespace game::lint {

// Climbs to the topmost node and matches it against the panel roots.
const PanelTree* panelOf(const std::vector<PanelTree>& panels, const engine::Node* node) {
    if (!node) return nullptr;
    const engine::Node* top = node;
    while (top->parent())
        top = top->parent();
    for (const auto& p : panels)
        if (p.root.get() == top) return &p;
    return nullptr;
}

std::string nodeKey(const std::vector<PanelTree>& panels, const engine::Node* node) {
    const PanelTree* panel = panelOf(panels, node);
    if (!panel) return "";
    std::string path;
    // The root's own name is left out: the root's key is just the panel name, a node deeper down
    // "scene27/a/b".
    for (const engine::Node* n = node; n && n->parent(); n = n->parent())
        path = path.empty() ? n->name() : n->name() + "/" + path;
    return path.empty() ? panel->name : panel->name + "/" + path;
}

bool startsVisible(const engine::Node& node) {
    if (auto* c = node.get<baseGuizi>(); c && !c->saveOpenInfoKey.empty()) return c->DefaultValue;
    return node.activeSelf();
}

// Leaves the root out, so for the root itself the chain is empty.
std::vector<const engine::Node*> chainToRoot(const engine::Node& node) {
    std::vector<const engine::Node*> chain;
    for (const engine::Node* n = &node; n && n->parent(); n = n->parent())
        chain.push_back(n);
    return chain;
}

}  // namespace game::lint
