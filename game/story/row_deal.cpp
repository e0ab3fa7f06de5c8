/*
 * Lays copies of a template side by side on awake and, unless hasActions is set, tweens them
 * together after a short delay.
 */
#include "game/story/row_deal.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "game/core/core_links.h"

namespace game {

namespace {
constexpr float kGatherDelaySeconds = 0.5f;
constexpr float kGatherSeconds = 1.0f;
}  // namespace

void test::describe(engine::Fields& f) {
    f("hasActions", hasActions);
}

void test::awake() {
    startPos = node().find("pos");
    pfb = node().find("pfb");
    if (!startPos || !pfb) {
        log().warn("test ", node().path(), " lacks pos or pfb");
        return;
    }
    // The template's width is the spacing: at a width of 80 the ten copies stand at x = 0, 80, 160
    // and on to 720.
    weight = pfb->size().x;
    std::vector<engine::NodeRef> copies;
    for (int k = 0; k < kCopies; ++k) {
        engine::Node* copy = world().instantiate(*pfb, startPos.get());
        if (!copy) continue;
        copy->setPosition(engine::Vec3{weight * float(k), 0, 0});
        copy->setActive(true);
        copies.emplace_back(copy);
    }
    if (hasActions) return;
    engine::World* w = &world();
    startGameTimer(*this, kGatherDelaySeconds, 0, [w, copies](int) {
        // A copy may be gone when the timer fires, so each reference is tested again. The target
        // is converted because every parent has its own local space.
        for (const engine::NodeRef& copy : copies)
            if (copy && copy->parent())
                w->tweens().move(copy.get(), copy->parent()->toLocalPoint({0, 0}), kGatherSeconds);
    });
}

}  // namespace game
