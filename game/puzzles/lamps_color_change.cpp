#include "game/puzzles/lamps_color_change.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"

namespace game {

void colorChange::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("changeImage", changeImage);
    f("spr", spr);
    f("startValue", startValue);
    f("EndValue", EndValue);
    f("time", time);
}

void colorChange::onEnable() {
    baseGuizi::onEnable();
    fading_ = 0;
    // Both pictures fade together and the container completes once, when the last fade ends.
    if (fade(changeImage.get())) ++fading_;
    if (fade(spr.get())) ++fading_;
    // What the completion saves belongs to the frame that showed the fade (the tap that opened
    // it); the fade's end only shows it.
    if (fading_ > 0) earnCompletion();
}

bool colorChange::fade(engine::Node* picture) {
    if (!picture) return false;
    auto* graphic = picture->get<engine::Graphic>();
    if (!graphic) {
        log().warn("colorChange ", node().name(), ": ", picture->name(), " has no picture");
        return false;
    }
    picture->setActive(true);
    graphic->color.a = startValue;
    engine::Ref<engine::Component> self(this);
    world().tweens().kill(picture);
    world().tweens().fade(graphic, EndValue, time).onComplete([this, self] {
        if (self) fadeEnded();
    });
    return true;
}

void colorChange::fadeEnded() {
    if (--fading_ == 0) onOpen();
}

}  // namespace game
