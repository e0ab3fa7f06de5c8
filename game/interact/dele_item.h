#pragma once

#include "engine/scene/component.h"

namespace game {

// A text notice that fades away over 4 s and then removes itself.
class deleItem : public engine::Component {
  public:
    void start() override;

  private:
};

}  // namespace game
