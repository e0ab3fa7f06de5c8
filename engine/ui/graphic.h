#pragma once

#include "engine/scene/component.h"

namespace engine {

// Something drawn in a node's rect that can also catch the pointer.
class Graphic : public Component {
  public:
    void describe(Fields& f) override {
        f("color", color);
        f("raycastTarget", raycastTarget);
    }
    Color color = Color::white();
    bool raycastTarget = true;
};

}  // namespace engine
