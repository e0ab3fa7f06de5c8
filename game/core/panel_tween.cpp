/*
 * Scales a node through its world's tween manager, hooking a non-empty callback to the tween's
 * kill, not its completion.
 */
#include "game/core/panel_tween.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace game {

void tweenPanelScale(engine::Node& node, float to, float seconds, engine::Ease ease,
                     std::function<void()> done) {
    auto tween = node.world().tweens().scale(&node, to, seconds).ease(ease);
    if (done) tween.onKill(std::move(done));
}

}  // namespace game
