#pragma once

#include "game/interact/base_guizi.h"

namespace game {

// A scene trigger that completes as soon as it starts.
class showFristPanel : public baseGuizi {
  public:
    void start() override { onOpen(); }
};

}  // namespace game
