/*
 * Completes containers on being enabled, either at once or after a wait. The waiting types keep
 * the id of their running timer, and both a new wait and a disable cancel the old one. The scene
 * loader instead uses a short fixed delay, then completes and shows its panel.
 */
#include "game/interact/triggers/timed_triggers.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/timer_manager.h"
#include "game/level/scene_panel_common.h"

namespace game {

void deadOP::onEnable() {
    baseGuizi::onEnable();
    GameManager::GetInstance(world()).showDead();
    allowNextCompletion();  // every death is completed anew
    if (GetCanOp()) onOpen();
}

void playani::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("time", time);
    f("hasVoide", hasVoide);
    f("voideName", voideName);
}

void playani::onEnable() {
    baseGuizi::onEnable();
    startWaiting();
}

void playani::startWaiting() {
    // Only one wait runs at a time, so a restart counts the full `time` again.
    if (timerId_ != 0) timerManager::GetInstance(world()).cancelTimer(timerId_);
    timerId_ = afterSeconds(time, [this](int id) { callbc(id); });
    if (hasVoide) playSoundEffect(world(), "music/" + voideName);
}

void playani::onDisable() {
    if (timerId_ != 0) timerManager::GetInstance(world()).cancelTimer(timerId_);
    timerId_ = 0;
    baseGuizi::onDisable();
}

void playani::callbc(int timerId) {
    // Ignores a timer other than the one now being waited for.
    if (timerId != timerId_) return;
    // Cleared before onOpen, so a disable caused by the completion finds no timer to cancel.
    timerId_ = 0;
    if (readyToComplete()) onOpen();
}

void playani_awake::onEnable() {
    // Stands in for the base onEnable, which this type leaves out.
    GetOBJ();
    startWaiting();
}

void loadScene::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("sceneName", sceneName);
}

void loadScene::onEnable() {
    baseGuizi::onEnable();
    afterSeconds(kDelay, [this](int) {
        // The container is completed before the panel change is asked for.
        onOpen();
        if (isScenePanelName(sceneName)) playSoundEffect(world(), sound::kDoor);
        showLevelPanel(world(), sceneName, true, true);
    });
}

void OverScene::onEnable() {
    baseGuizi::onEnable();
    if (GetCanOp()) onOpen();
}

}  // namespace game
