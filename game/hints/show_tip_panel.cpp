#include "game/hints/show_tip_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/data/table_readers.h"

namespace game {

namespace {
// The panel that ran init first while no other one existed.
struct ShowTipPanelStatics {
    engine::Ref<showTipPanel> instance;
};
}  // namespace

void showTipPanel::awake() {
    init();
}

void showTipPanel::init() {
    auto& s = world().classState<ShowTipPanelStatics>();
    if (!s.instance) s.instance = this;
    // Every panel finds its own banner, the registered one or not.
    if (!banner.talk) banner.find(node());
}

void showTipPanel::showTalk(std::int32_t id) {
    if (fading_) return;
    if (id == talkID) {
        // A fresh panel asked for tip 0 shows nothing: it must not stay up for good.
        if (talkID == 0) {
            releaseTipSlot(node());
            world().destroy(&node());
        }
        return;
    }
    init();
    talkID = id;
    talkinfo = GameTIshi::getInfo(world(), id);
    banner.setText(talkinfo);
    banner.fade(world(), 1, kFadeSeconds);
    engine::Ref<showTipPanel> self(this);
    startGameTimer(*this, kShowSeconds, 0, [self](int timerId) {
        if (self) self->over(timerId, {});
    });
}

void showTipPanel::over(int, const engine::MessageArg&) {
    if (fading_) return;  // the later of two requests' timers
    fading_ = true;
    releaseTipSlot(node());
    banner.fade(world(), 0, kFadeSeconds, [panel = engine::NodeRef(&node())] {
        if (panel) panel->world().destroy(panel.get());
    });
}

}  // namespace game
