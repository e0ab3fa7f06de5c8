#include "game/hints/show_tip_panel_new.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/data/table_readers.h"

namespace game {

namespace {
struct ShowTipPanelNewStatics {
    engine::Ref<showTipPanel_new> instance;
};
}  // namespace

void showTipPanel_new::awake() {
    init();
}

void showTipPanel_new::onDestroy() {
    cancelGameTimer(*this, timeID);
    timeID = 0;
}

void showTipPanel_new::init() {
    auto& s = world().classState<ShowTipPanelNewStatics>();
    if (!s.instance) s.instance = this;
    if (!banner.talk) banner.find(node());
}

void showTipPanel_new::showTalk(std::int32_t id, float showTime, OverCallback cb) {
    if (fading_) {
        // Too late for this panel, which is on its way out: the request must not vanish with it.
        if (cb) cb();
        return;
    }
    if (id == talkID) {
        if (talkID == 0) {
            releaseTipSlot(node());
            world().destroy(&node());
        }
        return;  // the callback of a request for the tip on show is dropped
    }
    if (timeID != 0) {
        cancelGameTimer(*this, timeID);
        timeID = 0;
        if (OverCallback displaced = std::exchange(callB, nullptr)) displaced();
    }
    callB = std::move(cb);
    init();
    talkID = id;
    talkinfo = GameTIshi::getInfo(world(), id);
    banner.setText(talkinfo);
    banner.fade(world(), 1, 0);
    banner.fade(world(), 1, kFadeInSeconds);
    engine::Ref<showTipPanel_new> self(this);
    timeID = startGameTimer(*this, showTime, 0, [self](int timerId) {
        if (self) self->over(timerId, {});
    });
}

void showTipPanel_new::over(int, const engine::MessageArg&) {
    if (fading_) return;
    fading_ = true;
    releaseTipSlot(node());
    engine::Ref<showTipPanel_new> self(this);
    banner.fade(world(), 0, kFadeOutSeconds, [self] {
        if (!self) return;
        self->timeID = 0;
        // Taken out first: the panel and the component holding it go now.
        OverCallback done = std::exchange(self->callB, nullptr);
        engine::World& world = self->world();
        world.destroyImmediate(&self->node());
        if (done) done();
    });
}

}  // namespace game
