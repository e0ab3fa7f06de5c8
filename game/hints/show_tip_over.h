#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

// An end panel: the player's death count + 1000 in its "Text", and after 4 s the button
// "gotohome" back to the home screen.
class showTip_over : public engine::Component {
  public:
    void onEnable() override;
    void goHome(engine::Node* go);

    engine::NodeRef gotohome;
    static constexpr float kButtonAfterSeconds = 4.0f;

  private:
    bool hooked_ = false;
};

}  // namespace game
