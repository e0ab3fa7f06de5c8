/*
 * Keeps two further layers in step with a scrolled Content and remembers its position. awake()
 * finds the scroll view, subscribes OnValueChange(), restores the saved or starting x, and runs
 * the handler once to place the layers. After that each scroll event moves the layers and stores
 * the new x if it changed.
 */
#include "game/puzzles/maps_move_map.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/game_prefs.h"

namespace game {

void MoveMap::describe(engine::Fields& f) {
    f("Content", Content);
    f("store1", store1);
    f("store2", store2);
    f("layer1_width", layer1_width);
    f("layer2_width", layer2_width);
    f("startPosX", startPosX);
}

engine::ScrollRect* MoveMap::findScrollView() {
    if (auto* own = node().get<engine::ScrollRect>()) return own;
    // Climbs from Content, since the view may sit on a node above it; without Content there is
    // nowhere to start.
    for (engine::Node* up = Content ? Content->parent() : nullptr; up; up = up->parent())
        if (auto* above = up->get<engine::ScrollRect>()) return above;
    return nullptr;
}

void MoveMap::awake() {
    engine::ScrollRect* view = findScrollView();
    if (!Content && view) Content = view->content;
    if (!Content) {
        log().warn("MoveMap ", node().name(), ": no content to scroll");
        return;
    }
    if (view) {
        scrollView_ = engine::Ref<engine::ScrollRect>(view);
        listener_ = view->onValueChanged.add([this](engine::Vec2) { OnValueChange(); });
    } else {
        log().warn("MoveMap ", node().name(), ": no scroll view moves its content");
    }
    if (const char* key = positionKey()) {
        float saved = gamePrefs(world()).getFloat(key, 0);
        // A 0 counts as nothing saved, and startPosX then keeps its described value.
        if (saved != 0) startPosX = saved;
    }
    if (startPosX != 0) {
        engine::Vec3 p = Content->position();
        Content->setPosition({startPosX, p.y, p.z});
    }
    OnValueChange();
}

void MoveMap::onDestroy() {
    // The listener captures this object, and the view can outlive it.
    if (scrollView_) scrollView_->onValueChanged.remove(listener_);
}

void MoveMap::OnValueChange() {
    if (!Content) return;
    NowPos = Content->position().x;
    if (store1) {
        engine::Vec3 p = store1->position();
        store1->setPosition({NowPos + layer1_width, p.y, p.z});
    }
    if (store2) {
        engine::Vec3 p = store2->position();
        // This layer moves twice as far as Content: with a layer2_width of 800, x going from -300
        // to -310 takes it from 1000 to 980.
        store2->setPosition({2 * (NowPos + layer2_width), p.y, p.z});
    }
    // Kept as it changes, not when the panel goes: a panel that outlives a progress reset must
    // not write back a position the reset has just deleted.
    if (const char* key = positionKey()) {
        engine::Prefs& prefs = gamePrefs(world());
        if (prefs.getFloat(key, 0) != NowPos) prefs.setFloat(key, NowPos);
    }
}

}  // namespace game
