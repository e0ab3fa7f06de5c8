/*
 * Joins the game core to timers, sound, adverts, level play and panels through free functions that
 * keep no state of their own. A function looks up a live instance, or a component on the given
 * node, and forwards the call to it. When the target is absent the request is dropped, in several
 * cases with a log line, and a callback that marks the end of a step is run at once so the
 * caller's sequence goes on.
 */
#include "game/core/core_links.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/ads/orvo_ad_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/timer_manager.h"
#include "game/data/table_readers.h"
#include "game/data/world_tables.h"
#include "game/frontend/back_button.h"
#include "game/frontend/get_gold_panel.h"
#include "game/frontend/home_panel.h"
#include "game/frontend/level_panel.h"
#include "game/frontend/promotion_panels.h"
#include "game/frontend/sele_level_panel.h"
#include "game/hints/show_tip_panel.h"
#include "game/hints/show_tip_panel_new.h"
#include "game/level/event_interface.h"
#include "game/level/game_scene_manager.h"
#include "game/level/ui_manager.h"
#include "game/story/read_message_panel.h"
#include "game/story/read_sele_info_panel.h"

namespace game {

int startGameTimer(engine::Component& owner, float start, float interval, TimerFn fn) {
    auto& timers = timerManager::GetInstance(owner.world());
    // The service calls back with an id and a message argument; the wrapper passes on just the id.
    auto call = [fn = std::move(fn)](std::int32_t id, const engine::MessageArg&) { fn(id); };
    // A start of 2 with interval 1 repeats; a start of 2 with interval 0 takes the overload
    // without an interval and fires once.
    return interval > 0 ? timers.addTimer(start, interval, call) : timers.addTimer(start, call);
}

void cancelGameTimer(engine::Component& owner, int timerId) {
    // Owners can pass an id they never set: 0 returns without asking for the timer service.
    if (timerId != 0) timerManager::GetInstance(owner.world()).cancelTimer(timerId);
}

void playSoundEffect(engine::World& world, const std::string& clip) {
    // With no live manager the sound is dropped, and GetInstance has already logged a warning.
    if (audioManager* audio = audioManager::GetInstance(world)) audio->PlaySoundEffect(clip);
}

void playButtonSound(engine::World& world) {
    playSoundEffect(world, "music/btnCommon");
}

void attachBackButton(engine::Node& coreNode) {
    // Tested first, so that a repeated call does not put a second handler on the node.
    if (!coreNode.get<backButton>()) coreNode.add<backButton>();
}

void addClickMessage(engine::Node& watched, engine::Node& receiver, const std::string& message) {
    EventInterface::AddOnEvent(&watched, &receiver, message, "onClick");
}

bool levelSceneManagerExists(engine::World& world) {
    return gameSceneManager::instance(world) != nullptr;
}

engine::Node* findGlobalObject(engine::World& world, const std::string& name) {
    gameSceneManager* level = gameSceneManager::instance(world);
    // Null when there is no level scene manager, so callers must test the result.
    return level ? level->FindGlobalOBJ(name) : nullptr;
}

void showLevelPanel(engine::World& world, const std::string& panelName, bool hideLastPanel,
                    bool autoDestroy) {
    // Without a level scene manager the request is dropped, not kept until one exists.
    if (gameSceneManager* level = gameSceneManager::instance(world))
        level->showPanel(panelName, hideLastPanel, autoDestroy);
    else
        world.log().info("no level scene manager to show ", panelName);
}

void startAdService(engine::World& world) {
    // Called for its side effect: the first GetInstance creates the manager, and its awake decides
    // whether the SDK starts yet.
    Ads::OrvoADManager::GetInstance(world);
}

bool caseSelectionPanelExists(engine::World& world) {
    // Either kind of case panel is enough.
    return seleLevelPanel::instance(world) != nullptr || LevelPanel::instance(world) != nullptr;
}

void refreshHomeGold(engine::World& world) {
    if (homePanel* home = homePanel::instance(world)) home->upDataGold();
}

void showHomeScreen(engine::World& world) {
    if (homePanel* home = homePanel::instance(world)) home->show();
}

void showGoldPopup(engine::World& world) {
    uiManager* ui = uiManager::instance(world);
    if (!ui) return;
    ui->ShowGetGold();
    // A popup that was already up shows the new gain too.
    if (auto* popup = ui->getGoldPanel ? ui->getGoldPanel->get<GetGoldPanel>() : nullptr)
        popup->ShowAmount();
}

void startTalk(engine::Node& talkPanel, int id, std::function<void()> onOver) {
    if (auto* panel = talkPanel.get<readMessagePanel>()) {
        panel->showTalk(id, std::move(onOver));
        return;
    }
    // The warning comes before destroy because it still needs the panel's path.
    talkPanel.world().log().warn(talkPanel.path(), " has no readMessagePanel: dialogue ", id,
                                 " skipped");
    talkPanel.world().destroy(&talkPanel);
    // No component is there to end the talk, so onOver runs now; otherwise a caller waiting for it
    // would stall.
    if (onOver) onOver();
}

void closeTalk(engine::Node& talkPanel) {
    if (auto* panel = talkPanel.get<readMessagePanel>())
        panel->close();
    else
        talkPanel.world().destroy(&talkPanel);
}

void startChoice(engine::Node& selePanel, int id, std::function<void(int)> onChosen) {
    if (auto* panel = selePanel.get<readSeleInfoPanel>()) {
        panel->showTalk(id, std::move(onChosen));
        return;
    }
    selePanel.world().log().warn(selePanel.path(), " has no readSeleInfoPanel: question ", id,
                                 " not asked");
    // Unlike in startTalk, the callback is not run: it takes an option number, and the player has
    // chosen none.
    selePanel.world().destroy(&selePanel);
}

void startTip(engine::Node& tipPanel, int id) {
    if (auto* banner = tipPanel.get<showTipPanel>())
        banner->showTalk(id);
    else
        tipPanel.world().log().warn("tip panel '", tipPanel.path(), "' has no showTipPanel");
}

void startTimedTip(engine::Node& tipPanel, int id, float showTime, std::function<void()> onEnd) {
    if (auto* banner = tipPanel.get<showTipPanel_new>()) {
        banner->showTalk(id, showTime, std::move(onEnd));
        return;
    }
    tipPanel.world().log().warn("tip panel '", tipPanel.path(), "' has no showTipPanel_new");
    // Runs at once, without waiting for showTime, so that whatever follows the tip still happens.
    if (onEnd) onEnd();
}

bool tipPanelIsTimed(engine::Node& tipPanel) {
    // The component tells which starter fits: startTimedTip looks for showTipPanel_new, startTip
    // for showTipPanel, and each warns when its own is absent.
    return tipPanel.get<showTipPanel_new>() != nullptr;
}

int walkthroughPageCount(engine::World& world, int level) {
    loadWorldTable(world, TableId::Config);  // once; a later call finds it loaded
    return worldTables(world).walkthrough().pageCount(level);
}

void startInAd(engine::Node& inAdPanel, int index, std::function<void()> onAction) {
    if (auto* panel = inAdPanel.get<InAdPanel>()) {
        panel->showAD(index, std::move(onAction));
        return;
    }
    inAdPanel.world().log().warn("Prefabs/public/InAdPanel has no InAdPanel");
    // The action runs although no panel is shown, so the caller continues as if it had been taken.
    if (onAction) onAction();
}

std::string miscText(engine::World& world, int id) {
    // Loaded on demand, so a caller as early in the run as showDataFolderNotice can get its text.
    loadWorldTable(world, TableId::OtherInfo);
    return otherInfo::getInfo(world, id);
}

}  // namespace game
