#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/node_ref.h"

namespace engine {

class World;
class Node;

// A picture of every panel a run shows: the first time a panel has stayed on top of a watched
// root for `settleSeconds` (past its opening animation), the frame is written to
// `<folder>/<panel>.png`. A panel is a shown child of a watched root; the topmost one is on top.
// Panels whose node carries `sharedName` (the name a panel loader gives every panel it builds)
// are told apart by their last component of a type the engine does not define, so a dialogue
// panel becomes "readMessagePanel", and are on top among themselves: a page panel under a
// dialogue is still the page on top. A child of an overlay root that does not carry the name is
// part of the scene, not a panel.
struct PanelShotSettings {
    std::string folder;
    std::vector<std::string> pageRoots;     // "Canvas_scene/PanelRoot"
    std::vector<std::string> overlayRoots;  // "Canvas_ui/Root": only panels named sharedName
    std::string sharedName;
    float settleSeconds = 0.45f;
};

class PanelShots {
  public:
    using Writer = std::function<bool(const std::string& file, std::string& error)>;
    // Watches the world's frames from now until destroyed.
    PanelShots(World& world, PanelShotSettings settings, Writer writer);
    ~PanelShots();
    PanelShots(const PanelShots&) = delete;
    PanelShots& operator=(const PanelShots&) = delete;

    // The panels pictured so far, in order, and those that came on top but never stayed long
    // enough (a script that taps on at once), so an author can give them a wait.
    const std::vector<std::string>& written() const { return written_; }
    std::vector<std::string> missed() const;

  private:
    struct Watch {
        std::string rootPath;
        bool loaderPanels = false;  // the panels named sharedName, else the others
        NodeRef top;
        std::string name;
        double since = 0;
    };
    void afterFrame();
    std::string panelName(const Node& node) const;
    Node* topPanel(const Watch& w) const;

    World& world_;
    PanelShotSettings settings_;
    ComponentRegistry engineTypes_;  // an overlay is named after its last type not among these
    Writer writer_;
    int listener_ = 0;
    std::vector<Watch> watches_;
    std::vector<std::string> written_;
    std::set<std::string> seen_;
    std::set<std::string> cameOnTop_;
    bool failed_ = false;
};

}  // namespace engine
