#pragma once

#include "engine/scene/component.h"

namespace game {

// A stand-in for the home screen: a tap on its button enters the configured case.
class startCaseButton : public engine::Component {
  public:
    startCaseButton();
    void describe(engine::Fields& f) override { f("level", level); }
    void awake() override;

    int level = 1;
};

}  // namespace game
