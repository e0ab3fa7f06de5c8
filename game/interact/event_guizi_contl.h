#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

// The controller of an event panel, a pop-up close-up: its "root" grows in when the panel shows
// and shrinks away before it closes. Its containers save their states with scene 0.
class Event_guiziContl : public engine::Component {
  public:
    static constexpr float kPanelAlpha = 0.7f;
    static constexpr float kShrinkSeconds = 0.2f;

    void describe(engine::Fields& f) override;
    void onEnable() override;
    void start() override;

    // What a tap on "return" does; automatic closes of containers come here too.
    void returnClick(engine::Node* go);

    std::string CallObjName;
    std::string openOverMethod;
    engine::NodeRef CallObj;
    engine::NodeRef returnBtn;
    engine::NodeRef root;
    float startTime = 0;  // carried by the scene data; the logic does not read it
    bool isInit = false;
    int levelInGame = 0;

  private:
    bool enabledBefore_ = false;
    bool closing_ = false;
};

}  // namespace game
