#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/text_layout.h"

namespace engine {

class World;

// What a text looks like; also the key under which a renderer keeps it drawn.
struct TextItem {
    std::string value;
    std::string font;  // "" : the default font
    int size = 28;
    Color color;  // alpha is applied when drawing, not when the text is made
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    int minSize = 0;  // shrink to fit the rect down to this size; 0: never
    int visibleChars = -1;
    std::string composition;  // text being composed by an input method, shown after the value
    bool caret = false;       // draw a caret after the shown text
};

enum class DrawKind { Picture, Colour, Text, Outline };

// One thing to draw, in its node's local space: origin at the rect centre, y up.
struct DrawItem {
    DrawKind kind = DrawKind::Colour;
    Affine transform;     // node-local units -> canvas units
    Rect area;            // the part of the local space covered (bottom-left corner, size)
    Rect uv{0, 0, 1, 1};  // part of the picture shown, 0..1 from its top-left corner
    Color color;          // tint and alpha
    std::string picture;  // file, for pictures and their outlines
    float outlineWidth = 0;
    std::size_t text = 0;      // index into DrawLayer::texts
    std::optional<Rect> clip;  // canvas units, from RectMask ancestors
};

// One canvas: items in drawing order at its reference resolution.
struct DrawLayer {
    float referenceWidth = 1334, referenceHeight = 750;
    std::vector<DrawItem> items;
    std::vector<TextItem> texts;
};

struct DrawList {
    std::vector<DrawLayer> layers;  // in drawing order
    std::size_t itemCount() const;
};

struct DrawOptions {
    std::string composition;  // input-method text for the focused field
};

// Walks the canvases (roots with a Canvas, by sort order, then root order), parents before
// children and later siblings on top.
DrawList buildDrawList(World& world, const DrawOptions& options = {});

// A hash of everything the list draws: two lists with the same fingerprint draw the same frame,
// so a window can skip redrawing a frame that did not change.
std::uint64_t fingerprint(const DrawList& list);

// Axis-aligned bounds of a node-local rect in canvas units.
Rect boundsOf(const Affine& transform, const Rect& area);
std::optional<Rect> intersect(const Rect& a, const Rect& b);

// The caret blinks at this rate while its field has the keyboard.
bool caretVisible(double unscaledTime);

}  // namespace engine
