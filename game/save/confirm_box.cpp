/*
 * Fills, opens and closes a confirmation box whose parts are looked up by path below a panel. The
 * looked-up references are kept from opening to closing, so open has to come first for the closing
 * animation to find its root.
 */
#include "game/save/confirm_box.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/panel_tween.h"
#include "game/data/table_readers.h"
#include "game/level/new_event_interface.h"

namespace game {

namespace {
constexpr float kAnimSeconds = 0.4f;
constexpr int kMessageId = 9, kYesId = 10, kCancelId = 11;

// Does nothing if the node or its Text component is missing, so a panel may lack some labels.
void label(engine::Node* n, const std::string& value) {
    if (auto* t = n ? n->get<engine::Text>() : nullptr) t->setText(value);
}
}  // namespace

void ConfirmBox::open(engine::Node& panel, int titleId, std::function<void(engine::Node*)> onTap) {
    engine::World& w = panel.world();
    root = panel.find("root");
    close = panel.find("root/close");
    quxiao = panel.find("root/quxiao");
    yes = panel.find("root/yes");
    title = panel.find("root/Text");
    message = panel.find("root/Text1");
    label(title.get(), otherInfo::getInfo(w, titleId));
    label(message.get(), otherInfo::getInfo(w, kMessageId));
    if (yes) label(yes->find("Text"), otherInfo::getInfo(w, kYesId));
    if (quxiao) label(quxiao->find("Text"), otherInfo::getInfo(w, kCancelId));
    if (root) tweenPanelScale(*root, 1, kAnimSeconds, engine::Ease::OutBack);
    // All three buttons get a copy of the same handler, which tells them apart by the node it
    // receives.
    for (auto* button : {&quxiao, &close, &yes})
        if (*button) NewEventInterface::AddOnEvent(button->get(), onTap, "onClick");
}

void ConfirmBox::closeAndDestroy(engine::Node& panel) {
    // Captures a NodeRef rather than the panel's address, because the panel may already be gone
    // when the animation ends.
    auto destroy = [p = engine::NodeRef(&panel)] {
        if (p) p->world().destroy(p.get());
    };
    // Without a root there is nothing to animate, so the panel is destroyed at once.
    if (root)
        tweenPanelScale(*root, 0, kAnimSeconds, engine::Ease::InBack, destroy);
    else
        destroy();
}

}  // namespace game
