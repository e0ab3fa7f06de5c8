#include "game/interact/triggers/screen_fades.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"

namespace game {

void screenFade::start() {
    if (!node().child(0) || !node().child(0)->get<engine::Image>()) {
        log().warn(typeName(), " ", node().name(), ": no image on its first child to fade");
        world().destroy(&node());
        return;
    }
    runStep(0);
}

void screenFade::runStep(std::size_t i) {
    auto all = steps();
    if (i >= all.size()) {
        world().destroy(&node());
        return;
    }
    // The tween dies with the child, and so with this object: its callback never outlives it.
    world().tweens().fade(node().child(0), all[i].alpha, all[i].seconds).onComplete([this, i] {
        runStep(i + 1);
    });
}

}  // namespace game
