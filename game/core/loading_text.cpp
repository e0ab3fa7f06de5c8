#include "game/core/loading_text.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"

namespace game {

namespace {
constexpr const char* kDots = ".....";
constexpr float kTypingSeconds = 1.0f;
}  // namespace

void loadingText::start() {
    tt = get<engine::Text>();
    typeDots();
}

void loadingText::typeDots() {
    if (!tt) return;
    tt->setText("");
    // Ended or stopped, the dots start again; they go with the text's node.
    world().tweens().typeText(tt, kDots, kTypingSeconds).onKill([self = engine::Ref(this)] {
        if (self) self->typeDots();
    });
}

}  // namespace game
