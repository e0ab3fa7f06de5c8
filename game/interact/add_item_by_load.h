#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

// Puts a fixed list of items into the bar when it is first enabled, without storing them.
class addItemByLoad : public engine::Component {
  public:
    void describe(engine::Fields& f) override { f("st1", st1); }
    void start() override;

    std::string st1;  // item names separated by ","

  private:
};

}  // namespace game
