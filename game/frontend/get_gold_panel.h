#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

// The gold popup of the in-game UI: made once, hidden, and shown again at every gain.
class GetGoldPanel : public engine::Component {
  public:
    void awake() override;
    void start() override;
    void onEnable() override;

    // Shows the latest gain at full size, also when the popup is already up or shrinking.
    void ShowAmount();
    void Click(engine::Node* button);

    engine::NodeRef btn_GetGold, btn_GetDoubleGold, text_Count, text_title, text_getDouble,
        text_get, inner;

  private:
    int shownGain_ = 0;  // bumped per showing, so an old shrink does not hide a new gain
};

}  // namespace game
