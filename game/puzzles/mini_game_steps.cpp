/*
 * Small scene helpers for puzzle code: tap hook-up, tweens that replace one another, showing a
 * leading run of children and reading saved progress. They keep no state of their own. Those that
 * take a node pointer accept null and do nothing, so a caller can pass on the result of a failed
 * lookup unchecked.
 */
#include "game/puzzles/mini_game_steps.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "game/interact/base_guizi.h"
#include "game/interact/guizi_text.h"
#include "game/level/new_event_interface.h"
#include "game/save/sql_facade.h"

namespace game::minigame {

std::optional<int> keyNumber(const engine::Node* key) {
    if (!key) return std::nullopt;
    return readNumber(key->name());
}

void onTap(engine::Node* button, std::function<void(engine::Node*)> fn) {
    if (button) NewEventInterface::AddOnEvent(button, std::move(fn), "onClick");
}

void slideTo(engine::World& world, engine::Node* node, engine::Vec3 to, float seconds) {
    if (!node) return;
    world.tweens().kill(node);
    world.tweens().move(node, to, seconds);
}

void turnTo(engine::World& world, engine::Node* node, float degrees, float seconds) {
    if (!node) return;
    world.tweens().kill(node);
    world.tweens().rotate(node, {0, 0, degrees}, seconds);
}

void showFirst(engine::Node* root, int count) {
    if (!root) return;
    // With count 2 and four children, i runs from 0 to 3, so the first two are shown and the last
    // two hidden.
    int i = 0;
    for (engine::Node* child : root->children())
        child->setActive(i++ < count);
}

void hideChildren(engine::Node* root) {
    showFirst(root, 0);
}

bool solvedEarlier(baseGuizi& puzzle) {
    // With no goal string, or one that readSubGoal cannot read, the puzzle counts as unsolved.
    if (puzzle.CallOverMethodString.empty()) return false;
    auto goal = readSubGoal(puzzle.CallOverMethodString);
    return goal && puzzle.db().GetOverGuiZi(goal->level, goal->scene, goal->index) == 1;
}

void passTapsThrough(engine::Node* root) {
    if (!root) return;
    if (auto* image = root->get<engine::Image>()) image->raycastTarget = false;
    for (engine::Node* child : root->children())
        passTapsThrough(child);
}

}  // namespace game::minigame
