#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A picture (resource path without extension) or, with no sprite, a plain colour filling the rect.
class Image : public Graphic {
  public:
    void describe(Fields& f) override {
        Graphic::describe(f);
        f("sprite", sprite);
        f("preserveAspect", preserveAspect);
        f("fillAmount", fillAmount);
        f("fillHorizontal", fillHorizontal);
    }
    std::string sprite;
    bool preserveAspect = false;
    float fillAmount = 1;  // part of the picture shown, from the left or the bottom
    bool fillHorizontal = true;
};

}  // namespace engine
