#include "game/level/click_effect.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace game {

void clickEffect::start() {
    cl = engine::Ref<clickEffect>(this);
    invoke(kLifetime, [this] {
        if (cl) world().destroyImmediate(&node());
    });
}

}  // namespace game
