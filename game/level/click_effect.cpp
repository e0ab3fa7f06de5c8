#include "game/level/click_effect.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace game {

void clickEffect::start() {
    cl = engine::Ref<clickEffect>(this);
    // The depth scale changes nothing on screen; the tween is the effect's one-second clock.
    engine::Vec3 s = node().scale();
    world().tweens().scale(&node(), {s.x, s.y, 1.0f}, kLifetime).onComplete([this] {
        if (cl) world().destroyImmediate(&node());
    });
}

}  // namespace game
