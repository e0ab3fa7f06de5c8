#pragma once

#include "engine/scene/component.h"

namespace engine {

// A drawing root: its node's children are drawn in canvas units at a reference resolution scaled
// to the window with letterboxing. Lower sort orders are drawn first.
class Canvas : public Component {
  public:
    void describe(Fields& f) override {
        f("referenceWidth", referenceWidth);
        f("referenceHeight", referenceHeight);
        f("sortOrder", sortOrder);
    }
    float referenceWidth = 1334;
    float referenceHeight = 750;
    int sortOrder = 0;
};

// Window pixels <-> canvas units (origin at the centre, y up) for a letterboxed canvas.
struct Letterbox {
    float windowWidth = 1334, windowHeight = 750;
    float referenceWidth = 1334, referenceHeight = 750;

    float scale() const;
    Vec2 offset() const;  // window pixels of the canvas's top-left corner
    Vec2 toCanvas(Vec2 windowPixel) const;
    Vec2 toWindow(Vec2 canvasPoint) const;
};

// Clips the drawing and the pointer hits of its node's descendants to its node's rect.
class RectMask : public Component {};

}  // namespace engine
