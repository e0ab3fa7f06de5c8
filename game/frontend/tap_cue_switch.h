#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace game {

// A settings button that turns the sparkle over a room's unused buttons on and off (the
// preference "tapCue"); its child "Text" names the state with OtherInfo `onId` or `offId`.
class tapCueSwitch : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    void awake() override;
    void Click(engine::Node* button);

    std::int32_t onId = 0, offId = 0;

  private:
    void showState();
};

}  // namespace game
