#pragma once

#include "engine/scene/component.h"

namespace game {

// A text notice that fades away over 4 s and then removes itself.
class deleItem : public engine::Component {
  public:
    void onEnable() override;

  private:
    bool started_ = false;
};

}  // namespace game
