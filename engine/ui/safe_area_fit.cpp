#include "engine/ui/safe_area_fit.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

void SafeAreaFit::awake() {
    basePosition_ = node().position();
    baseScale_ = node().scale();
    if (Platform* p = world().platform()) apply(p->safeArea());
}

void SafeAreaFit::update(float) {
    if (Platform* p = world().platform(); p && !(p->safeArea() == applied_)) apply(p->safeArea());
}

void SafeAreaFit::apply(SafeArea a) {
    applied_ = a;
    Vec2 size = node().size();
    if (size.x <= 0 || size.y <= 0) return;
    // Insets that leave less than a tenth of the layer are taken as a mistake of the platform.
    float w = std::max(size.x - a.left - a.right, size.x / 10);
    float h = std::max(size.y - a.top - a.bottom, size.y / 10);
    float fit = std::min({w / size.x, h / size.y, 1.0f});
    Vec3 p = basePosition_;
    p.x += (a.left - a.right) / 2;
    p.y += (a.bottom - a.top) / 2;
    node().setPosition(p);
    node().setScale({baseScale_.x * fit, baseScale_.y * fit, baseScale_.z});
}

}  // namespace engine
