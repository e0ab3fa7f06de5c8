#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

// A button of the scene data that opens a panel template, for panels no code opens.
class openPanelButton : public engine::Component {
  public:
    void describe(engine::Fields& f) override {
        f("panel", panel);
        f("under", under);
    }
    void awake() override;
    void Click(engine::Node* button);

    std::string panel;      // template path, e.g. "Prefabs/public/JSPanel"
    engine::NodeRef under;  // where the panel goes; the button's parent when empty
};

}  // namespace game
