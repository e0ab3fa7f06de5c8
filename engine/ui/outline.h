#pragma once

#include "engine/scene/component.h"

namespace engine {

// Highlight drawn around the node's picture while enabled.
class Outline : public Component {
  public:
    void describe(Fields& f) override {
        f("color", color);
        f("width", width);
    }
    Color color{1, 0.85f, 0.2f, 1};
    float width = 4;
};

}  // namespace engine
