/*
 * Moves a content node within a range around the viewport's centre and reports its place as 0..1
 * per axis. Drags go to scrollBy, which clamps and emits onValueChanged; setNormalizedPosition
 * places the content without emitting. Both take their range from limits(), worked out from the
 * current sizes on each call, so a resize needs no refresh.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

Node* ScrollRect::view() const {
    return viewport ? viewport.get() : &node();
}

Vec2 ScrollRect::limits() const {
    Node* c = content.get();
    if (!c) return {};
    Vec2 v = view()->size(), s = c->size();
    // Half the overflow: content 300 wide in a viewport 100 wide may move 100 either way. Smaller
    // content gets 0, which pins it to the centre.
    return {std::max(0.0f, (s.x - v.x) / 2), std::max(0.0f, (s.y - v.y) / 2)};
}

void ScrollRect::scrollBy(Vec2 delta) {
    Node* c = content.get();
    if (!c) return;
    Vec2 lim = limits();
    Vec3 p = c->position();
    Vec3 before = p;
    if (horizontal) p.x = std::clamp(p.x + delta.x, -lim.x, lim.x);
    if (vertical) p.y = std::clamp(p.y + delta.y, -lim.y, lim.y);
    c->setPosition(p);
    if (p.x != before.x || p.y != before.y) onValueChanged.emit(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
    Node* c = content.get();
    if (!c) return {};
    Vec2 lim = limits();
    Vec3 p = c->position();
    // Content moved right shows its left edge (x = 0); moved down shows its top edge (y = 1).
    float nx = lim.x > 0 ? (lim.x - p.x) / (2 * lim.x) : 0;
    float ny = lim.y > 0 ? (lim.y - p.y) / (2 * lim.y) : 1;
    return {nx, ny};
}

void ScrollRect::setNormalizedPosition(Vec2 n) {
    Node* c = content.get();
    if (!c) return;
    Vec2 lim = limits();
    c->setPosition(lim.x - 2 * std::clamp(n.x, 0.0f, 1.0f) * lim.x,
                   lim.y - 2 * std::clamp(n.y, 0.0f, 1.0f) * lim.y);
}

void ScrollRect::onPointer(const PointerEvent& e) {
    if (e.kind == PointerKind::Drag) scrollBy(e.delta);
}

}  // namespace engine
