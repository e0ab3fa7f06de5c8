#pragma once

#include "engine/scene/component.h"

namespace game {

// The back button (Esc on a desktop, the back key of a phone). One press closes one thing, the
// topmost first: an overlay panel (the message box, a confirmation, an offer) as its close
// button would, then the top scene panel as its return button would, then in the game scene
// it asks whether to go home and on the home screen whether to quit. Adverts take the press
// before the game sees it. Lives on the game core's node, so it spans every scene.
class backButton : public engine::Component {
  public:
    void onEnable() override;
    void onDisable() override;

    // Returns whether the press was used.
    bool press();

  private:
    int handlerId_ = 0;
};

}  // namespace game
