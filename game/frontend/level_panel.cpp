/*
 * Runs the case grid: seven buttons load a case and six clear buttons lead to erasing a case's
 * data. start() finds the buttons by their number under root, so array index i stands for case i +
 * 1 throughout. Click() handles the grid and the way back to the home screen, while Click1() sends
 * cases 1 to 3 to the reset panel and the others to a gold purchase. clearCase_ carries the chosen
 * case from Click1() to buyClearData().
 */
#include "game/frontend/level_panel.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"
#include "game/core/panel_tween.h"
#include "game/frontend/frontend_ui.h"
#include "game/frontend/home_panel.h"
#include "game/save/game_info_data_manager.h"
#include "game/save/sql_facade.h"
#include "game/save/sqlite_tt.h"

namespace game {

namespace {
constexpr float kCloseSeconds = 0.3f, kGoneSeconds = 0.4f;
constexpr int kResetCases = 3;  // clear buttons 1-3 ask for the full reset
}  // namespace

LevelPanel* LevelPanel::instance(engine::World& world) {
    return world.classState<LevelPanelStatics>().instance.get();
}

void LevelPanel::start() {
    world().classState<LevelPanelStatics>().instance = this;
    texts.apply(world());
    root = node().find("root");
    engine::Node* r = root.get();
    if (!r) {
        log().warn("LevelPanel on ", node().path(), " has no root");
        return;
    }
    return_btn = r->find("return");
    tidhi = r->find("tishi");
    goldText = r->find("gold/Text");
    frontend::popOpen(r);
    frontend::onTap(this, return_btn.get(), &LevelPanel::Click);
    for (std::size_t i = 0; i < level_btns.size(); ++i) {
        level_btns[i] = r->find(std::to_string(i + 1));
        frontend::onTap(this, level_btns[i].get(), &LevelPanel::Click, "ButtononClick");
    }
    for (std::size_t i = 0; i < clearData_btns.size(); ++i) {
        clearData_btns[i] = r->find("ClearData/" + std::to_string(i + 1));
        frontend::onTap(this, clearData_btns[i].get(), &LevelPanel::Click1);
        frontend::setShown(clearData_btns[i], GameManager::GetPassLevel(world(), int(i) + 1));
    }
    frontend::setTableText(world(), tidhi.get(), hintId);
    updataGold();
    // Must follow the loop above: for cases 2 and 3 it replaces the visibility taken from
    // GetPassLevel() with one based on the unlock state.
    init();
}

void LevelPanel::init() {
    for (int level : {2, 3}) {
        const bool unlocked = GameManager::GetLevelState(world(), level) == 1;
        frontend::setText((level == 2 ? text2 : text3).get(), unlocked ? "已解锁" : "未解锁");
        frontend::setShown(clearData_btns[std::size_t(level - 1)], unlocked);
    }
}

void LevelPanel::updataGold() {
    frontend::setText(goldText.get(),
                      std::to_string(GameManager::GetInstance(world()).getGoldCount()));
}

void LevelPanel::showReturn() {
    frontend::setShown(return_btn, true);
}

void LevelPanel::Click(engine::Node* button) {
    playButtonSound(world());
    engine::NodeRef b(button);
    if (b == return_btn) {
        // Hiding the button at once stops a second tap during the shrink.
        frontend::setShown(return_btn, false);
        engine::Ref<LevelPanel> self(this);
        if (root)
            tweenPanelScale(*root, 0, kCloseSeconds, engine::Ease::InBack, [self] {
                if (self) self->destory();
            });
        else
            destory();
        return;
    }
    for (std::size_t i = 0; i < level_btns.size(); ++i)
        if (level_btns[i] && b == level_btns[i]) GameManager::loadLevel(world(), int(i) + 1);
}

// Brings the home screen back first, then shrinks and destroys. After a tap on return, root has
// already shrunk for 0.3 seconds, so the node goes about 0.7 seconds after the tap. The callback
// holds the node reference and the world, not this, and skips a node that is already gone.
void LevelPanel::destory() {
    if (homePanel* home = homePanel::instance(world())) home->show();
    engine::NodeRef self(&node());
    engine::World* w = &world();
    auto gone = [w, self] {
        if (self) w->destroy(self.get());
    };
    if (root)
        tweenPanelScale(*root, 0, kGoneSeconds, engine::Ease::InBack, gone);
    else
        gone();
}

void LevelPanel::Click1(engine::Node* button) {
    playButtonSound(world());
    for (std::size_t i = 0; i < clearData_btns.size(); ++i) {
        if (!clearData_btns[i] || clearData_btns[i].get() != button) continue;
        clearCase_ = int(i) + 1;
        if (clearCase_ <= kResetCases) {
            // Stored before the prefab loads, so code that runs during the load already finds the
            // right case here.
            reDataLevel = clearCase_;
            PanelManager::GetInstance(world()).LoadOther("Prefabs/public/reData", &node());
        } else {
            buyClearData();
        }
    }
    updataGold();
}

// Expects clearCase_ from 1 to 6, since it picks the button by clearCase_ - 1. The price is 20:
// with 19 gold the tip appears and nothing is erased, with 20 the purchase goes through.
void LevelPanel::buyClearData() {
    GameManager& core = GameManager::GetInstance(world());
    if (core.getGoldCount() < kClearPrice) {
        core.showTip(kNoGoldTip);
        return;
    }
    // setGoldCount() takes a change and not a new total, hence the minus sign.
    core.setGoldCount(-kClearPrice);
    GameInfoDataManager::GetInstance(world()).deleLevelData(clearCase_);
    // The case's interaction state lives in the database, not only in the preferences.
    SQLManager::GetInstance(world()).db().DeleAllData(clearCase_);
    frontend::setShown(clearData_btns[std::size_t(clearCase_ - 1)], false);
}

}  // namespace game
