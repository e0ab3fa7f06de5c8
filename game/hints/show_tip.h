#pragma once

#include <cstdint>

#include "game/interact/base_guizi.h"

namespace game {

// A scene trigger: each time its object becomes active it shows tip `tipID` and completes, at once
// or `showTime` seconds later.
class showTip : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    std::int32_t tipID = 0;
    float showTime = 0;

  private:
    int timerId_ = 0;
};

}  // namespace game
