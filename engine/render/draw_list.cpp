/*
 * Flattens the node trees of a world into layers of draw items, and hashes the result so that an
 * unchanged frame can be recognised. buildDrawList sorts the canvases and passes their roots to
 * one Builder, whose recursive walk hands the accumulated transform and clip rectangle down by
 * value, so a mask in one branch does not affect its siblings. Enabled Image and Text components
 * append items to the layer under construction, and text details go to a side array that items
 * refer to by index. The emit functions need layer_ to be set, so they must run inside layer().
 */
#include "engine/render/draw_list.h"

#include <array>
#include <type_traits>

#include <algorithm>
#include <cmath>

#include "engine/input/event_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"

namespace engine {

std::size_t DrawList::itemCount() const {
    std::size_t n = 0;
    for (const auto& l : layers)
        n += l.items.size();
    return n;
}

// Transforms all four corners, because after a rotation any of them can be the extreme one. A rect
// {-2, -1, 4, 2} turned by 90 degrees gives {-1, -2, 2, 4}.
Rect boundsOf(const Affine& m, const Rect& r) {
    Vec2 corners[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}),
                       m.apply({r.x + r.w, r.y + r.h}), m.apply({r.x, r.y + r.h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rects that merely touch count as disjoint: {0, 0, 10, 10} and {10, 0, 5, 5} give x0 = x1 = 10
// and so nullopt. A returned rect therefore has a positive width and height.
std::optional<Rect> intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The period is one second, shown during the first half: 3.25 is on, 3.75 is off.
bool caretVisible(double unscaledTime) {
    return std::fmod(unscaledTime, 1.0) < 0.5;
}

namespace {

// Compared with a determinant, so it limits the area scale: a uniform scale of 0.00001 gives 1e-10
// and counts as collapsed.
constexpr float kDegenerate = 1e-9f;

struct Clip {
    bool active = false;  // false: nothing clips
    Rect rect;
};

class Builder {
  public:
    Builder(World& world, const DrawOptions& options) : world_(world), options_(options) {
        Node* selected = world.events().selected();
        auto* field = selected ? selected->get<InputField>() : nullptr;
        // emitText compares this pointer with node addresses, so it stays null unless the selected
        // node has an InputField that holds the focus.
        if (field && field->focused()) focusedText_ = field->textComponent.get();
        // Sampled once per Builder, so one frame cannot mix both caret states.
        caretOn_ = caretVisible(world.time().unscaledTime);
    }

    DrawLayer layer(Node& root, const Canvas& canvas) {
        DrawLayer l;
        l.referenceWidth = canvas.referenceWidth;
        l.referenceHeight = canvas.referenceHeight;
        // Points at a local, so it is reset before the layer is returned.
        layer_ = &l;
        walk(root, Affine{}, Clip{});
        layer_ = nullptr;
        return l;
    }

  private:
    void walk(Node& n, const Affine& parent, Clip clip) {
        if (!n.activeInHierarchy()) return;
        Affine m = parent * n.localMatrix();
        // Children multiply their matrices onto this one and would collapse too, so the whole
        // subtree is skipped.
        if (std::fabs(m.a * m.d - m.b * m.c) < kDegenerate) return;
        // The local origin is the rect centre: a 100 x 40 node covers {-50, -20, 100, 40}.
        Rect area{-n.size().x / 2, -n.size().y / 2, n.size().x, n.size().y};
        // Emitted before the children, so they draw on top, and before the mask below is applied,
        // so a node's own RectMask limits its descendants but not itself.
        emitNode(n, m, area, clip);
        if (auto* mask = n.get<RectMask>(); mask && mask->isActiveAndEnabled()) {
            // Clips are axis-aligned in canvas units, so a rotated mask clips to its bounding box.
            // Nested masks narrow the clip by intersection.
            Rect bounds = boundsOf(m, area);
            auto inside = clip.active ? intersect(clip.rect, bounds) : bounds;
            if (!inside) return;  // children are clipped away
            clip = {true, *inside};
        }
        for (std::size_t i = 0; i < n.childCount(); ++i)
            walk(*n.child(i), m, clip);
    }

    // Component order is drawing order within a node: a later component lies over an earlier one.
    void emitNode(Node& n, const Affine& m, const Rect& area, const Clip& clip) {
        for (std::size_t i = 0; i < n.componentCount(); ++i) {
            Component* c = n.component(i);
            if (!c->isActiveAndEnabled()) continue;
            if (auto* image = dynamic_cast<Image*>(c))
                emitImage(n, *image, m, area, clip);
            else if (auto* text = dynamic_cast<Text*>(c))
                emitText(n, *text, m, area, clip);
        }
    }

    DrawItem base(DrawKind kind, const Affine& m, const Rect& area, Color color,
                  const Clip& clip) const {
        DrawItem item;
        item.kind = kind;
        item.transform = m;
        item.area = area;
        item.color = color;
        if (clip.active) item.clip = clip.rect;
        return item;
    }

    void emitImage(Node& n, const Image& image, const Affine& m, Rect area, const Clip& clip) {
        // Leaving here also drops the outline, so a fully transparent image shows no ring either.
        if (image.color.a <= 0) return;
        DrawItem item = base(DrawKind::Colour, m, area, image.color, clip);
        if (!image.sprite.empty()) {
            auto info = world_.resources().picture(image.sprite);
            // A sprite that cannot be loaded draws nothing, rather than falling back to a flat
            // coloured rect.
            if (!info) return;
            item.kind = DrawKind::Picture;
            item.picture = info->file;
            // A node without a size takes the picture's pixel size, centred on its origin: a 64 x
            // 32 picture gives {-32, -16, 64, 32}.
            if (area.w == 0 && area.h == 0)
                item.area = {-info->width / 2.0f, -info->height / 2.0f, float(info->width),
                             float(info->height)};
            else if (image.preserveAspect)
                item.area = fitAspect(area, float(info->width) / float(info->height));
        }
        // Must follow the choice of area above, since it scales whichever rect was chosen. A
        // fillAmount of 0 leaves an empty area, which the next check drops.
        applyFill(item, image);
        if (item.area.w <= 0 || item.area.h <= 0) return;
        // The ring copies the item after the fill, so both cover the same area, and it is pushed
        // first so that it lies beneath the image.
        if (auto* outline = n.get<Outline>(); outline && outline->isActiveAndEnabled()) {
            DrawItem ring = item;
            ring.kind = DrawKind::Outline;
            ring.color = outline->color;
            ring.outlineWidth = outline->width;
            layer_->items.push_back(std::move(ring));
        }
        layer_->items.push_back(std::move(item));
    }

    // Shrinks one side and centres the result. A 200 x 100 rect with aspect 1 is too wide (2 > 1),
    // so the width becomes 100 and x moves right by 50. If one side is zero the other becomes zero
    // too, and emitImage drops the item.
    static Rect fitAspect(const Rect& r, float aspect) {
        float w = r.w, h = r.h;
        if (w / h > aspect)
            w = h * aspect;
        else
            h = w / aspect;
        return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }

    // Cuts area and uv by the same share, so the picture is cropped and not squeezed. The area's y
    // runs up while uv runs down: a vertical fill of 0.25 on {-50, -50, 100, 100} keeps y at -50
    // with height 25, and shows uv from y 0.75 with height 0.25.
    static void applyFill(DrawItem& item, const Image& image) {
        float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
        if (f >= 1) return;
        if (image.fillHorizontal) {
            item.area.w *= f;
            item.uv.w = f;
        } else {
            item.area.h *= f;  // from the bottom up
            item.uv.y = 1 - f;
            item.uv.h = f;
        }
    }

    void emitText(Node& n, const Text& text, const Affine& m, const Rect& area, const Clip& clip) {
        bool focused = &n == focusedText_;
        if (text.color.a <= 0 || text.size <= 0) return;
        // An empty focused field still needs an item to carry its caret and composition text.
        if (text.value.empty() && !focused) return;
        TextItem t;
        t.value = text.value;
        t.font = text.font;
        t.size = text.size;
        // The real alpha goes into the draw item's colour below, so fading a text leaves its
        // TextItem, and thus the renderer's key, unchanged.
        t.color = {text.color.r, text.color.g, text.color.b, 1};
        t.align = parseHAlign(text.align);
        t.valign = parseVAlign(text.valign);
        t.wrap = text.wrap;
        t.richText = text.richText;
        t.lineSpacing = text.lineSpacing;
        t.minSize = text.minSize;
        t.visibleChars = text.visibleChars;
        if (focused) {
            t.composition = options_.composition;
            t.caret = caretOn_;
        }
        DrawItem item = base(DrawKind::Text, m, area, {1, 1, 1, text.color.a}, clip);
        // The size before the push is the index the new text will get.
        item.text = layer_->texts.size();
        layer_->texts.push_back(std::move(t));
        layer_->items.push_back(std::move(item));
    }

    World& world_;
    const DrawOptions& options_;
    DrawLayer* layer_ = nullptr;
    const Node* focusedText_ = nullptr;
    bool caretOn_ = false;
};

}  // namespace

DrawList buildDrawList(World& world, const DrawOptions& options) {
    std::vector<std::pair<Node*, Canvas*>> canvases;
    for (Node* r : world.roots())
        if (auto* c = r->get<Canvas>(); c && r->activeInHierarchy()) canvases.emplace_back(r, c);
    // The stable sort keeps root order among canvases with equal sortOrder.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](auto& a, auto& b) { return a.second->sortOrder < b.second->sortOrder; });
    DrawList list;
    Builder builder(world, options);
    for (auto& [root, canvas] : canvases)
        list.layers.push_back(builder.layer(*root, *canvas));
    return list;
}

namespace {

// FNV-1a over the bytes of each value.
struct Fingerprint {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void add(const T& v) {
        // Types that own heap data would be hashed by their pointers, so they are rejected here;
        // strings have their own overload.
        static_assert(std::is_trivially_copyable_v<T>);
        bytes(&v, sizeof v);
    }
    // The length goes in first to mark the boundary: "ab", "c" and "a", "bc" would otherwise feed
    // the same bytes.
    void add(const std::string& s) {
        add(s.size());
        bytes(s.data(), s.size());
    }
    void add(const Rect& r) { add(std::array<float, 4>{r.x, r.y, r.w, r.h}); }
    void add(const Color& c) { add(std::array<float, 4>{c.r, c.g, c.b, c.a}); }
};

}  // namespace

// A new field that affects drawing must be added here, or a change to it alone would go unnoticed.
// Floats are hashed by their bits, so 0 and -0 differ, which costs no more than a needless redraw.
std::uint64_t fingerprint(const DrawList& list) {
    Fingerprint f;
    for (const auto& layer : list.layers) {
        f.add(layer.referenceWidth);
        f.add(layer.referenceHeight);
        for (const auto& t : layer.texts) {
            f.add(t.value);
            f.add(t.font);
            f.add(t.size);
            f.add(t.color);
            f.add(int(t.align));
            f.add(int(t.valign));
            f.add(std::array<bool, 3>{t.wrap, t.richText, t.caret});
            f.add(t.lineSpacing);
            f.add(t.minSize);
            f.add(t.visibleChars);
            f.add(t.composition);
        }
        for (const auto& item : layer.items) {
            f.add(int(item.kind));
            const Affine& m = item.transform;
            f.add(std::array<float, 6>{m.a, m.b, m.c, m.d, m.tx, m.ty});
            f.add(item.area);
            f.add(item.uv);
            f.add(item.color);
            f.add(item.picture);
            f.add(item.outlineWidth);
            f.add(item.text);
            // The flag separates an item without a clip from one whose clip bytes follow.
            f.add(item.clip.has_value());
            if (item.clip) f.add(*item.clip);
        }
    }
    return f.h;
}

}  // namespace engine
