/*
 * Fades the text found under the node to clear, then destroys the whole node; with no text it only
 * warns and the node stays.
 */
#include "game/interact/dele_item.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"

namespace game {

void deleItem::start() {
    auto* text = node().getInChildren<engine::Text>(true);
    if (!text) {
        log().warn(node().name(), ": a fading notice without a text");
        return;
    }
    // The fade starts from full opacity whatever alpha the scene stored.
    text->color.a = 1;
    engine::World* w = &world();
    engine::Node* self = &node();
    w->tweens().fade(text, 0.0f, 4.0f).onComplete([w, self] { w->destroy(self); });
}

}  // namespace game
