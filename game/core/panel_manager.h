#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

class PanelManager;

struct PanelManagerStatics {
    engine::NodeRef obj;
    engine::Ref<PanelManager> instance;
};

// Builds panels from templates and keeps the stack of scene panels of a scene. Covered panels
// wait under the manager's own object, which is on no canvas, and are destroyed 25 s after they
// left view; going back to a destroyed panel builds it again.
class PanelManager : public engine::Component {
  public:
    struct PanelInfo {
        std::string path;
        std::string name;
        std::string heidLastPanel;  // "true" or "false"
    };

    static PanelManager& GetInstance(engine::World& world);

    void awake() override;
    void update(float dt) override;

    // An overlay panel under `parent`, named "PanelManager"; not on the stack.
    engine::Node* LoadOther(const std::string& path, engine::Node* parent);
    engine::Node* Load(const std::string& path, const std::string& name, bool HeidLastPanel,
                       bool isAotoDestory);
    void lastPanel(bool showInit, bool dele);
    void heidPanel(bool dele);
    void closePanelMethod(int count, bool dele);
    engine::Node* GetPanel(const std::string& name) { return findChild(name); }
    engine::Node* findChild(const std::string& name);
    void closeWaiting();
    int getTimeC() const;

    engine::NodeRef pageRoot;
    std::vector<engine::NodeRef> panelList;  // bottom first
    std::vector<PanelInfo> panelListInfo;
    std::vector<std::pair<engine::NodeRef, int>> AutoDestoryPanelList;  // panel, time it left view
    engine::NodeRef waitingPanel;
    engine::NodeRef panelShowRoot;
    float checkTime = 0;

    // Where the panels on screen are; a panel put away leaves it.
    engine::Node* currentPageRoot();

  private:
    void stamp(engine::Node* panel);
    void unstamp(engine::Node* panel);
    void sweep();
};

}  // namespace game
