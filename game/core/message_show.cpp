/*
 * Runs a message box that grows into view, shows a title and a text, and shrinks away when its
 * button is tapped. The parts are looked up in awake, so showMessage has an effect only after
 * that; a missing text is skipped.
 */
#include "game/core/message_show.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/core_links.h"
#include "game/core/panel_tween.h"

namespace game {

namespace {
constexpr float kOpenSeconds = 0.4f;
constexpr float kCloseSeconds = 0.3f;

void setTextOf(const engine::NodeRef& n, const std::string& value) {
    if (auto* text = n ? n->get<engine::Text>() : nullptr) text->setText(value);
}
}  // namespace

messageShow::messageShow() {
    onMessage("onClick", [this](const engine::MessageArg& a) { onClick(engine::argNode(a)); });
}

void messageShow::awake() {
    root = node().find("root");
    close_btn1 = node().find("root/ok");
    Tatilmessage = node().find("root/message1");
    messageText = node().find("root/message");
    if (root) tweenPanelScale(*root, 1, kOpenSeconds, engine::Ease::OutBack);
    // The tap comes back as an "onClick" message to the box's own node, where the handler
    // registered in the constructor takes it.
    if (close_btn1)
        addClickMessage(*close_btn1, node(), "onClick");
    else
        log().warn("message box '", node().path(), "' has no root/ok");
}

void messageShow::showMessage(const std::string& tatil, const std::string& message) {
    setTextOf(Tatilmessage, tatil);
    setTextOf(messageText, message);
}

void messageShow::onClick(engine::Node*) {
    if (closing_) return;  // a second tap (or back press) while it shrinks away
    closing_ = true;
    playButtonSound(world());
    // Holds a reference to the node instead of this component, so nothing is destroyed twice if
    // the box goes before the tween ends.
    auto destroyBox = [box = engine::NodeRef(&node())] {
        if (box) box->world().destroy(box.get());
    };
    if (root)
        tweenPanelScale(*root, 0, kCloseSeconds, engine::Ease::InBack, destroyBox);
    else
        destroyBox();
}

}  // namespace game
