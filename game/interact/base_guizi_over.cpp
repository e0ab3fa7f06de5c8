// The completion of a container, in the order its steps must run. Each step runs twice: first
// to save what it changes (in the frame of the tap that earned the completion), then to show it.

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/interact/base_guizi.h"
#include "game/interact/guizi_text.h"
#include "game/interact/interact_links.h"
#include "game/save/progress_database.h"
#include "game/save/sql_facade.h"

namespace game {

namespace {
// Scene panels are found by name, so scene 2 is looked up as "scene2"; callers must handle null.
engine::Node* scenePanelOf(engine::World& world, std::int32_t scene) {
    return interactLinks(world).findGlobalObject(world, "scene" + std::to_string(scene));
}
}  // namespace

// The state becomes Earned before any step runs, so a step that leads back here returns at once
// instead of giving the item twice.
void baseGuizi::earnCompletion() {
    if (completion_ != CompletionState::Open) return;
    completion_ = CompletionState::Earned;
    // The batch has to exist before the steps run and lives to the end of the method, which puts
    // all their rows into it.
    ProgressBatch rows(db().database());
    runCompletion(Phase::Save);
}

void baseGuizi::OtherCheck() {
    if (completion_ == CompletionState::Shown) {
        log().info(node().name(), " is complete already; its completion does not run again");
        return;
    }
    // Does nothing when the tap has already earned the completion; otherwise the saving happens
    // now, so showing never runs ahead of it.
    earnCompletion();
    // Set before the steps run because they send messages and emit OverEvent, and a receiver that
    // calls OtherCheck again must find the completion closed.
    completion_ = CompletionState::Shown;
    if (!overSound.empty()) playSoundEffect(world(), overSound);
    runCompletion(Phase::Show);
}

void baseGuizi::allowNextCompletion() {
    // An earned completion still waiting to be shown stays the one that is shown.
    if (completion_ == CompletionState::Shown) completion_ = CompletionState::Open;
}

// Both phases walk the same list, so what is saved and what is shown stay in step. A new step
// belongs in this order and must tell the phases apart: database writes go in Save, node changes
// and messages in Show.
void baseGuizi::runCompletion(Phase phase) {
    const bool save = phase == Phase::Save;
    if (save && OverChangeHelpPage != 0)
        interactLinks(world()).changeCurPage(world(), OverChangeHelpPage);
    if (save) markOtherSceneSubGoal();
    openAfterOver(openObj.get(), phase);
    openAfterOver(openObj2.get(), phase);
    openAfterOver(openObj3.get(), phase);
    closeAfterOver(closeObj.get(), phase);
    closeAfterOver(closeObj2.get(), phase);
    // The steps below work on CallObj in both phases, so a missing one is searched for once more,
    // after the objects above have been opened.
    if (!CallObjName.empty() && !CallObj) GetOBJ();
    announceSubGoal(phase);
    reportToCallObj(phase);
    giveOverItem(phase);
    consumeOverItems(phase);
    applyCabinetString(Overed_Dont_Open_guizi_string, false, phase);
    applyCabinetString(Overed_Open_guizi_string, true, phase);
    if (!save) scheduleAutoClose();
    if (!save && !OverEvent.empty()) OverEvent.emit();
    hideSelfAfterOver(phase);
    changeReportedCabinet(Overed_Open_guizi, true, phase);
    changeReportedCabinet(Overed_Dont_Open_guizi, false, phase);
    if (save) saveOtherChildren(OverOpenOtherGUiziChild, true);
    if (save) saveOtherChildren(OverCloseOtherGUiziChild, false);
}

void baseGuizi::markOtherSceneSubGoal() {
    if (overChangeValue_inOtherScene.empty()) return;
    // "2,1,4" stores 1 for level 2, scene 1, index 4. Nothing is shown for it, which is why this
    // step has no Show half.
    auto goal = readSubGoal(overChangeValue_inOtherScene);
    if (!goal) {
        log().warn("overChangeValue_inOtherScene of ", node().name(),
                   " is not level,scene,index: ", overChangeValue_inOtherScene);
        return;
    }
    db().SaveOverGuiZi(goal->level, goal->scene, goal->index, 1);
}

// Cabinet state and OP state are separate rows, each written only when the other container has a
// name for it. They are filed under the other's name but this container's level and scene. An
// object without a baseGuizi is activated and nothing is saved for it.
void baseGuizi::openAfterOver(engine::Node* obj, Phase phase) {
    if (!obj) return;
    auto* other = obj->get<baseGuizi>();
    if (phase == Phase::Save) {
        if (other && !other->GuiziName.empty())
            db().ChangeGuiZiState(other->GuiziName, LevelInGame, sceneInGame, true);
        if (other && !other->saveOpenInfoKey.empty())
            db().ChangeOPState(other->saveOpenInfoKey, LevelInGame, sceneInGame, true);
        return;
    }
    obj->setActive(true);
    if (!other) return;
    // Only containers that the player can close get the pop-in; others simply appear.
    if (other->isCanClose || other->closeBtnClose) other->playPopIn();
    // With playAudio set and no openVoice the sound is "music/guizi".
    if (other->playAudio)
        playSoundEffect(world(),
                        "music/" + (other->openVoice.empty() ? "guizi" : other->openVoice));
}

void baseGuizi::closeAfterOver(engine::Node* obj, Phase phase) {
    if (!obj) return;
    if (phase == Phase::Show) {
        obj->setActive(false);
        return;
    }
    if (auto* other = obj->get<baseGuizi>(); other && !other->saveOpenInfoKey.empty())
        db().ChangeOPState(other->saveOpenInfoKey, LevelInGame, sceneInGame, false);
}

// "1,2,3" stores 1 for level 1, scene 2, index 3; if level 1 is being played, the Show phase then
// sends "Over3" to the panel "scene2". An unreadable string is logged only in Save, so that one
// completion warns once.
void baseGuizi::announceSubGoal(Phase phase) {
    if (CallOverMethodString.empty()) return;
    auto goal = readSubGoal(CallOverMethodString);
    if (!goal) {
        if (phase == Phase::Save)
            log().warn("CallOverMethodString of ", node().name(),
                       " is not level,scene,index: ", CallOverMethodString);
        return;
    }
    if (phase == Phase::Save) {
        db().SaveOverGuiZi(goal->level, goal->scene, goal->index, 1);
        return;
    }
    // A sub-goal of another case is only saved: its scene panels are not the ones built now.
    if (goal->level != currentLevel()) return;
    if (engine::Node* panel = scenePanelOf(world(), goal->scene))
        panel->sendMessage("Over" + std::to_string(goal->index));
}

void baseGuizi::reportToCallObj(Phase phase) {
    engine::Node* reported = CallObj.get();
    if (!reported) return;
    if (phase == Phase::Show && !CallOverMethod.empty()) reported->sendMessage(CallOverMethod);
    // Zero means there is no value to reset. Any other index is stored as 0 during Save, which
    // GetSaveData reads as not done, and the panel hears of it during Show.
    if (CallOverChange_flase_value_index != 0) {
        if (phase == Phase::Show) {
            reported->sendMessage("ChangeValueToFlase", CallOverChange_flase_value_index);
        } else if (auto scene = interactLinks(world()).scenePanelScene(*reported)) {
            // The row the scene panel writes when it hears the message, saved with the tap.
            db().SaveOverGuiZi(currentLevel(), *scene, CallOverChange_flase_value_index, 0);
        }
    }
    if (!guiziPath.empty()) showOrHideCallObjChild(guiziPath, true, phase);
    if (!Over_close_guiziPath.empty()) showOrHideCallObjChild(Over_close_guiziPath, false, phase);
}

// The child is looked up in both phases, so a path that leads nowhere saves nothing either. The
// row is filed under this container's GuiziName, not under the path of the child.
void baseGuizi::showOrHideCallObjChild(const std::string& path, bool show, Phase phase) {
    engine::Node* child = CallObj ? CallObj->find(path) : nullptr;
    if (!child) {
        if (phase == Phase::Save) log().warn("请添加柜子物体--", path);
        return;
    }
    if (phase == Phase::Show)
        child->setActive(show);
    else if (!GuiziName.empty())
        db().ChangeGuiZiState(GuiziName, LevelInGame, sceneInGame, show);
}

// The item is stored during Save and enters the bar only in Show, so a player who leaves during an
// animation still owns it.
void baseGuizi::giveOverItem(Phase phase) {
    if (overGetItemName.empty()) return;
    auto& links = interactLinks(world());
    if (phase == Phase::Save)
        links.storeItem(world(), overGetItemName, 1);
    else
        links.showItemInBar(world(), overGetItemName);
}

// useStoredItem runs only in Save, and consumed_ carries its results over to Show, where asking
// again would take another use. A name listed twice is used twice.
void baseGuizi::consumeOverItems(Phase phase) {
    if (overDesotryItemName.empty()) return;
    auto& links = interactLinks(world());
    if (phase == Phase::Show) {
        for (const auto& [name, gone] : consumed_)
            links.showItemUsed(world(), name, gone, true);
        consumed_.clear();
        return;
    }
    consumed_.clear();
    for (const std::string& name : splitAt(overDesotryItemName, ','))
        if (!name.empty()) consumed_.emplace_back(name, links.useStoredItem(world(), name));
}

// At level 1, "a~2~1|b~3~2" saves a row for each entry, but Show switches only "btn_a" in
// "scene2", because b belongs to level 2. An unreadable entry is skipped and the rest still apply.
void baseGuizi::applyCabinetString(const std::string& entries, bool canOpen, Phase phase) {
    if (entries.empty()) return;
    for (const std::string& text : splitAt(entries, '|')) {
        auto entry = readCabinetEntry(text);
        if (!entry) {
            if (phase == Phase::Save)
                log().warn("cabinet entry of ", node().name(), " is not name~scene~level: ", text);
            continue;
        }
        if (phase == Phase::Save) {
            if (canOpen)
                db().addCanOpenName(entry->name, entry->scene, entry->level);
            else
                db().addDontCanOpenName(entry->name, entry->scene, entry->level);
            continue;
        }
        if (entry->level != currentLevel()) continue;
        if (engine::Node* panel = scenePanelOf(world(), entry->scene))
            if (engine::Node* button = panel->findChild("btn_" + entry->name))
                button->setActive(canOpen);
    }
}

void baseGuizi::scheduleAutoClose() {
    if (!over_Aoto_close) return;
    // A time of 0 stands for the default of 0.3 s, which is written back to the field.
    if (over_Aoto_time == 0) over_Aoto_time = 0.3f;
    // afterSeconds guards the component; the NodeRef does the same for the node handed to
    // aotoClose as userdata.
    engine::NodeRef self(&node());
    afterSeconds(over_Aoto_time, [this, self](int id) { aotoClose(id, self.get()); });
}

// Deactivating the node runs onDisable, so the containers in closeTogether close with it. The
// component is only disabled, so the steps that follow in runCompletion still run.
void baseGuizi::hideSelfAfterOver(Phase phase) {
    if (!hideSelfWhenOver) return;
    if (phase == Phase::Save)
        saveOpState(false);
    else
        node().setActive(false);
}

// Only a scene panel yields a scene number here, so having a value is the test.
bool baseGuizi::callObjIsScenePanel() {
    return CallObj && interactLinks(world()).scenePanelScene(*CallObj).has_value();
}

// The cabinet list belongs to a scene panel, so with any other CallObj nothing is saved or shown.
// Save files the name under this container's scene and level; Show lets the panel change what it
// displays.
void baseGuizi::changeReportedCabinet(const std::string& name, bool canOpen, Phase phase) {
    if (name.empty()) return;
    if (!callObjIsScenePanel()) {
        if (phase == Phase::Save)
            log().warn(canOpen ? "Overed_Open_guizi" : "Overed_Dont_Open_guizi",
                       "---CallObj 为空 或 调用的物体不是主场景！！");
        return;
    }
    auto& links = interactLinks(world());
    if (phase == Phase::Show) {
        if (canOpen)
            links.changeOpenGuizi(*CallObj, name);
        else
            links.changeDontOpenGuizi(*CallObj, name);
    } else if (canOpen) {
        db().addCanOpenName(name, sceneInGame, LevelInGame);
    } else {
        db().addDontCanOpenName(name, sceneInGame, LevelInGame);
    }
}

void baseGuizi::saveOtherChildren(const std::string& entries, bool visible) {
    if (entries.empty()) return;
    for (const std::string& text : splitAt(entries, '|')) {
        // Missing numbers come from this container: with scene 2 and level 1, "a" means scene 2,
        // level 1 and "a,3" means scene 3, level 1.
        auto entry = readOpStateEntry(text, sceneInGame, LevelInGame);
        if (!entry) {
            log().warn("OP-state entry of ", node().name(),
                       " is not name, name,scene or name,scene,level: ", text);
            continue;
        }
        // ChangeOPState takes level before scene, while the entry text and the cabinet list calls
        // put scene first; swapped arguments would compile and file the row elsewhere.
        db().ChangeOPState(entry->name, entry->level, entry->scene, visible);
    }
}

}  // namespace game
