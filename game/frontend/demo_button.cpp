/*
 * Counts the taps on its node's button and shows the texts in turn. The listener added in awake is
 * removed in onDestroy.
 */
#include "game/frontend/demo_button.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

void DemoButton::awake() {
    auto* button = get<engine::Button>();
    if (!button) {
        log().warn("DemoButton on ", node().path(), " needs a Button on the same node");
        return;
    }
    listener_ = button->onClick.add([this] { tapped(); });
}

void DemoButton::onDestroy() {
    if (auto* button = get<engine::Button>(); button && listener_)
        button->onClick.remove(listener_);
}

void DemoButton::tapped() {
    ++taps_;
    auto* text = label ? label->get<engine::Text>() : nullptr;
    if (!text || texts.empty()) return;
    // The first tap shows entry 0; with three texts the fourth gives 3 % 3 = 0 and starts over.
    text->setText(texts[std::size_t(taps_ - 1) % texts.size()]);
}

}  // namespace game
