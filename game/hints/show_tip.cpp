#include "game/hints/show_tip.h"

#include "game/core/core_links.h"
#include "game/core/game_manager.h"

namespace game {

void showTip::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("tipID", tipID);
    f("showTime", showTime);
}

void showTip::onEnable() {
    GameManager::GetInstance(world()).showTip(tipID);
    allowNextCompletion();  // every activation is a completion of its own
    if (showTime <= 0) {
        onOpen();
        return;
    }
    engine::Ref<showTip> self(this);
    timerId_ = startGameTimer(*this, showTime, 0, [self](int) {
        if (!self) return;
        self->timerId_ = 0;
        self->onOpen();
    });
}

void showTip::onDisable() {
    // A trigger hidden before its time completes when it is shown again, not behind the scenes.
    cancelGameTimer(*this, timerId_);
    timerId_ = 0;
    baseGuizi::onDisable();
}

}  // namespace game
