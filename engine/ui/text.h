#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A text in the node's rect: TTF by default, a bitmap font when `font` names one.
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }
    void describe(Fields& f) override {
        Graphic::describe(f);
        f("value", value);
        f("font", font);
        f("size", size);
        f("align", align);
        f("valign", valign);
        f("wrap", wrap);
        f("richText", richText);
        f("lineSpacing", lineSpacing);
        f("minSize", minSize);
    }
    void setText(std::string s) {
        value = std::move(s);
        ++revision;
    }

    std::string value;
    std::string font;  // empty: the default CJK-capable TTF
    int size = 28;
    std::string align = "center";   // left | center | right
    std::string valign = "middle";  // top | middle | bottom
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    // Above 0 and below `size`: a text too big for its rect is drawn smaller, down to this size,
    // so a long translation fits where a short one was laid out.
    int minSize = 0;
    // How much of `value` shows, in characters (not bytes); -1 shows all. A typewriter tween
    // raises it.
    int visibleChars = -1;
    unsigned revision = 0;  // bumped on setText so renderers can cache
};

}  // namespace engine
