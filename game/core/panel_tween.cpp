#include "game/core/panel_tween.h"

#include "engine/scene/node.h"

namespace game {

void tweenPanelScale(engine::Node& node, float to, float, PanelEase, std::function<void()> done) {
    node.setScale({to, to, to});
    if (done) done();
}

}  // namespace game
