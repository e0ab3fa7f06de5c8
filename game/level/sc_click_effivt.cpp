/*
 * Places a tap effect at the pointer when its object is pressed, as a child of the Canvas_ui node
 * found in start(). A new press removes the effect of the last one.
 */
#include "game/level/sc_click_effivt.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/level/pointer_hook.h"

namespace game {

void sc_clickEffivt::start() {
    root = engine::NodeRef(world().find("Canvas_ui"));
    canvas = engine::Ref<engine::Canvas>(root ? root->get<engine::Canvas>() : nullptr);
    if (!root) log().warn("sc_clickEffivt: no Canvas_ui for the tap effects of ", node().path());
}

void sc_clickEffivt::onPointer(const engine::PointerEvent&) {
    showEffectAt(PointerHook::GetInutPosition(world()));
}

void sc_clickEffivt::showEffectAt(engine::Vec2 pointer) {
    // A template that failed to load is asked for again at the next press.
    if (!profbs) profbs = world().resources().json(kEffectTemplate);
    if (!profbs || !root) return;
    // The old effect goes first, so quick taps leave at most one on screen.
    if (engine::Node* previous = showItem.get()) world().destroyImmediate(previous);
    // Pointer positions are canvas units already; the canvas root's own placement is all that
    // separates them from its local space.
    engine::Vec2 local = root->toLocalPoint(pointer);
    engine::Node* effect = world().instantiate(kEffectTemplate, root.get());
    if (!effect) return;
    effect->setPosition({local.x, local.y, 0});
    showItem = engine::NodeRef(effect);
}

}  // namespace game
