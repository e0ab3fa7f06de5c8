/*
 * Plays a lights-out board that also animates its own opening and closing. The first onEnable()
 * finds the pictures and attaches the taps, later ones darken every lamp, and both then call
 * popIn(). Click() toggles a cross of lamps and tests the result, while Click1() shrinks the board
 * away and deactivates it. Whether a lamp is lit is read from its picture under LightRoot; the one
 * under extinctRoot is set to the opposite.
 */
#include "game/puzzles/lamps_nine_board.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "game/core/core_links.h"
#include "game/puzzles/mini_game_steps.h"

namespace game {

namespace {
constexpr float kMaskAlpha = 0.7f;

engine::Node* lamp(const engine::NodeRef& root, int n) {
    return root ? root->findChild(std::to_string(n)) : nullptr;
}
}  // namespace

void change_color_9gge::onEnable() {
    baseGuizi::onEnable();
    if (!isInit)
        setUp();
    else
        allOff();
    popIn();
}

void change_color_9gge::setUp() {
    Mask = &node();
    LightRoot = node().findChild("dianLiangRoot");
    extinctRoot = node().findChild("ximieRoot ");
    if (!LightRoot || !extinctRoot)
        log().warn("change_color_9gge ", node().name(),
                   ": needs \"dianLiangRoot\" and \"ximieRoot \"");
    minigame::passTapsThrough(LightRoot.get());
    minigame::passTapsThrough(extinctRoot.get());
    for (int n = 1; n <= 9; ++n) {
        btn[std::size_t(n)] = node().find("btnRoot/" + std::to_string(n));
        minigame::onTap(btn[std::size_t(n)].get(), [this](engine::Node* go) { Click(go); });
    }
    minigame::onTap(&node(), [this](engine::Node* go) { Click1(go); });
    isInit = true;
}

void change_color_9gge::allOff() {
    for (int n = 1; n <= 9; ++n) {
        if (engine::Node* on = lamp(LightRoot, n)) on->setActive(false);
        if (engine::Node* off = lamp(extinctRoot, n)) off->setActive(true);
    }
}

void change_color_9gge::popIn() {
    auto& tweens = world().tweens();
    // Ends a closing tween still running from Click1(), which would otherwise go on to shrink and
    // deactivate the board just shown.
    tweens.kill(&node());
    node().setScale({0, 0, 0});
    tweens.scale(&node(), 1.0f, 0.3f).ease(engine::Ease::OutBack);
    if (auto* image = node().get<engine::Image>()) {
        image->color.a = 0;
        tweens.fade(image, kMaskAlpha, 0.5f);
    }
}

bool change_color_9gge::lit(int n) const {
    engine::Node* on = lamp(LightRoot, n);
    return on && on->activeSelf();
}

void change_color_9gge::toggle(int n) {
    engine::Node* on = lamp(LightRoot, n);
    engine::Node* off = lamp(extinctRoot, n);
    if (!on || !off) {
        log().warn("change_color_9gge ", node().name(), ": no lit and unlit picture for lamp ", n);
        return;
    }
    bool nowLit = !on->activeSelf();
    on->setActive(nowLit);
    off->setActive(!nowLit);
}

void change_color_9gge::Click(engine::Node* tr) {
    if (isPass) return;
    int n = 0;
    for (int i = 1; i <= 9; ++i)
        if (btn[std::size_t(i)] == tr) n = i;
    if (n == 0) return;
    playButtonSound(world());
    toggle(n);
    // These tests stop the cross at the edges: key 4 toggles 4, 1, 5 and 7, with no left neighbour
    // because 4 % 3 is 1. Without them key 3 would reach lamp 4 in the next row.
    if (n >= 4) toggle(n - 3);
    if (n % 3 != 1) toggle(n - 1);
    if (n % 3 != 0) toggle(n + 1);
    if (n <= 6) toggle(n + 3);
    if (solved()) {
        onOpen();
        isPass = true;
    }
}

bool change_color_9gge::solved() const {
    // The right side is true for each lamp but 5, so 5 must be dark and the other eight lit.
    for (int n = 1; n <= 9; ++n)
        if (lit(n) != (n != 5)) return false;
    return true;
}

void change_color_9gge::Click1(engine::Node* tr) {
    if (tr != &node()) return;
    auto& tweens = world().tweens();
    tweens.kill(&node());
    // The node is deactivated only when the shrink ends; done at once, it would hide the
    // animation.
    tweens.scale(&node(), 0.0f, 0.4f).ease(engine::Ease::InBack).onComplete([this] {
        node().setActive(false);
    });
    if (auto* image = node().get<engine::Image>()) tweens.fade(image, 0.0f, 0.35f);
}

}  // namespace game
