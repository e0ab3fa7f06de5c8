#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/frontend/frontend_ui.h"

namespace game {

// The welcome panel of the first home-screen start ("Prefabs/public/FristEnterPanel").
class FristEnterPanel : public engine::Component {
  public:
    void describe(engine::Fields& f) override { texts.describe(f); }
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onClick(engine::Node* button);

    engine::NodeRef root, close_btn1;

    frontend::TableLabels texts;

  private:
    bool closing_ = false;
};

}  // namespace game
