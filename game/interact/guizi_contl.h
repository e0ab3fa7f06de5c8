#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

// The controller of a container panel, a close-up of a piece of furniture shown over a scene
// panel: it puts back the saved visibility of the containers among its children and closes the
// panel through its "return" child.
class guiziContl : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    void start() override;
    void onEnable() override;

    // What a tap on "return" does; automatic closes of containers come here too.
    void returnClick(engine::Node* go);
    void restoreChildren();

    std::string CallObjName;
    std::string openOverMethod;
    engine::NodeRef CallObj;
    engine::NodeRef returnBtn;
    engine::NodeRef root;
    float startTime = 0;  // carried by the scene data; the logic does not read it
    bool isInit = false;
    int levelInGame = 0;
    bool OnEnableReInit = false;
};

// Tells the panel named `callObjName` that a container panel has opened: sends it `method`, or
// logs that it was not found. Returns the panel, or null.
engine::Node* announcePanelOpened(engine::Component& from, const std::string& callObjName,
                                  const std::string& method);

}  // namespace game
