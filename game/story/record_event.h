#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

// Records an evidence event the first time its object is shown (a completion shows it).
class recordEvent : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    void awake() override;

    std::string eventName;
};

}  // namespace game
