// The in-game UI's life, its buttons, the folding menus and the help reminder.

#include "game/level/ui_manager.h"

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"
#include "game/core/panel_manager.h"
#include "game/level/game_scene_manager.h"
#include "game/level/level_links.h"
#include "game/level/new_event_interface.h"
#include "game/level/tap_cue.h"

namespace game {

namespace {
constexpr float kMenuFoldTime = 0.5f;
constexpr float kFoldedMenuX = -550;
constexpr float kFoldedMenu2Y = 388;
constexpr float kReminderAfter = 20;
constexpr float kReminderShownFor = 5;
// The reminder stops only above this count, so 15 stored help taps still allow it and the 16th
// ends it for good.
constexpr int kReminderClickLimit = 15;
constexpr int kVideoReward = 3;
// Doubles as the mark for "nothing stored": awake compares the preference with this value to tell
// whether a countdown has left one behind.
constexpr int kCountdownDefault = 300;
constexpr const char* kHelpClicks = "NUM_HELP_CLICK";

using engine::showNode;

// A missing node or a node without a Text is passed over silently, so callers may hand in a
// reference that was never found.
void setLabel(engine::Node* n, const std::string& value) {
    if (auto* text = n ? n->get<engine::Text>() : nullptr) text->setText(value);
}
}  // namespace

// The state hangs on the world, not on the component, so the static calls work without an instance
// at hand.
uiManagerStatics& uiManager::statics(engine::World& world) {
    return world.classState<uiManagerStatics>();
}

uiManager* uiManager::instance(engine::World& world) {
    return statics(world).instance.get();
}

// Starts the wait for the help reminder over and allows one more showing. It does not touch a
// reminder already on screen, which goes by its own timer or a tap.
void uiManager::ResetTiptip(engine::World& world) {
    statics(world).showTime_tip_tip = 0;
    statics(world).isShowTipTip = true;
}

// These references come from the scene data, which is why findChildren does not look them up. Both
// bag buttons may be null, and registerButtons checks them like the rest.
void uiManager::describe(engine::Fields& f) {
    f("beibao", beibao);
    f("openBeibao", openBeibao);
    f("showTipsCount", showTipsCount);
    f("showBuyPageCountText", showBuyPageCountText);
    f("showVideoBtnTime", showVideoBtnTime);
    f("hideVideoBtnTime", hideVideoBtnTime);
}

// Level 0 and the home marker are the two values that mean no case is being played. While either
// is set, update does nothing.
bool uiManager::inCase() const {
    int level = GameManager::statics(world()).cur_level;
    return level != 0 && level != GameManager::kHomeMarker;
}

// The order matters: findChildren fills the references that registerButtons and listenToEmptySlots
// then attach handlers to, and the counters come last because they write to labels at once.
void uiManager::awake() {
    statics(world()).instance = this;
    isShowSetting = true;
    itemCount = 0;
    showTime = kMenuClockAtStart;
    findChildren();
    registerButtons();
    listenToEmptySlots();
    GameManager& core = GameManager::GetInstance(world());
    if (Gold) setLabel(Gold->find("Text"), "X" + std::to_string(core.getGoldCount()));
    int level = GameManager::statics(world()).cur_level;
    if (level == 0) {
        for (auto* n : {&setting_btn, &root, &root2, &btn_help, &vedio_btn})
            showNode(*n, false);
    }
    // The countdown appears only in level 1 and only if the stored value has moved off the
    // default: a stored 120 shows it, while 300 or nothing stored leaves the node as the scene has
    // it.
    if (level == 1 &&
        gamePrefs(world()).getInt("g1_showDJS", kCountdownDefault) != kCountdownDefault)
        if (engine::Node* countdown = node().find("time")) countdown->setActive(true);
    subscribeToCounters();
}

void uiManager::findChildren() {
    // A path that leads nowhere gives a warning and a null reference rather than a stop, so every
    // use of these fields has to allow for null. Renaming a node in the scene breaks its path
    // here.
    auto child = [this](const char* path) {
        engine::Node* n = node().find(path);
        if (!n) log().warn("uiManager: no ", path, " below ", node().path());
        return engine::NodeRef(n);
    };
    root = child("mask/root");
    root2 = child("mask/root2");
    setting_btn = child("Button_setting");
    btn_help = child("Button_help");
    btn_home = child("mask/root/Button_home");
    btn_dianzan = child("mask/root/Button_dianzan");
    btn_moreGame = child("mask/root2/more_game");
    Gold = child("mask/root/Button_Gold");
    // Both names refer to one node. Only addGoldRoot is registered and compared in Click, which
    // keeps the gold button to a single handler.
    addGoldRoot = Gold;
    itemRoot = child("itemRoot/root/Viewport/root");
    itemRootShow = child("itemRoot");
    huiquBtn = itemRootShow ? engine::NodeRef(itemRootShow->find("huiqu")) : engine::NodeRef();
    chenjiu_btn = child("mask/root2/chenjiu");
    itemClone = child("item");
    lookBtn = child("look");
    vedio_btn = child("Button_vedio");
    voice_btn = child("mask/root2/Button_voice");
    shouHui_btn = child("mask/root/shouqi");
    btn_WheelSurf = child("Button_WheelSurf");
    lookBuyPage = child("Button_buyhelp");
    btn_tip_tip = child("Button_Tip");
}

void uiManager::registerButtons() {
    // The handler keeps a Ref and tests it on each tap, because the button's event may outlive
    // this component.
    engine::Ref<uiManager> self(this);
    auto onTap = [self](engine::Node* go) {
        if (self) self->Click(go);
    };
    // All buttons share one handler, and Click tells them apart by node. A new button therefore
    // needs an entry here and a branch there; a null reference is skipped.
    for (const engine::NodeRef* b :
         {&lookBtn, &chenjiu_btn, &shouHui_btn, &btn_help, &btn_home, &btn_dianzan, &btn_moreGame,
          &addGoldRoot, &setting_btn, &vedio_btn, &btn_tip_tip, &voice_btn, &beibao, &openBeibao,
          &huiquBtn, &lookBuyPage, &btn_WheelSurf})
        if (*b) NewEventInterface::AddOnEvent(b->get(), onTap, "onClick");
}

// Listeners are attached before the two counts are set, so a notice sent by either setter is not
// lost. The returned ids are kept because onDestroy needs them to unsubscribe.
void uiManager::subscribeToCounters() {
    GameManager& core = GameManager::GetInstance(world());
    engine::Ref<uiManager> self(this);
    tipListener_ = core.AddEvent_tip([self] {
        if (self) self->upDataTipsShow();
    });
    buyPageListener_ = core.AddEvent_buyPage([self] {
        if (self) self->upDatabuyPageShow();
    });
    core.setHaveOverPage();
    core.SetbuyPageCount();
    // Fills the tips label directly instead of waiting for the first change.
    upDataTipsShow();
}

// Loads the gold popup once and keeps it hidden, so that ShowGetGold only has to raise and
// activate it. The video and reminder buttons also begin hidden.
void uiManager::start() {
    getGoldPanel =
        PanelManager::GetInstance(world()).LoadOther("Prefabs/public/GetGoldPanel", &node());
    showNode(getGoldPanel, false);
    showNode(vedio_btn, false);
    showNode(btn_tip_tip, false);
    startVideoCountUp();
}

void uiManager::onDestroy() {
    // Only a game core that is still there holds the subscriptions.
    if (GameManager* core = GameManager::statics(world()).instance.get()) {
        core->DeleEvent_tip(tipListener_);
        core->DeleEvent_buyPage(buyPageListener_);
    }
}

void uiManager::update(float dt) {
    if (!inCase()) return;
    // The clock runs only while the menus are out. foldMenus clears the flag, so the fold starts
    // once and not on every later frame.
    if (isShowSetting) {
        showTime += dt;
        if (showTime >= kMenuFoldSeconds) foldMenus();
    }
    stepHelpReminder(dt);
}

// Reached from the clock in update and from the fold button, which may come before the clock has
// run out.
void uiManager::foldMenus() {
    isShowSetting = false;
    auto& tweens = world().tweens();
    if (root) {
        // The callback works on its own copy of the reference, and the settings button appears
        // only when the slide has ended, so it does not overlap the menu on its way out.
        engine::NodeRef settings = setting_btn;
        tweens.moveX(root.get(), kFoldedMenuX, kMenuFoldTime).onComplete([settings] {
            showNode(settings, true);
        });
    }
    if (root2) tweens.moveY(root2.get(), kFoldedMenu2Y, kMenuFoldTime);
}

// Shows the reminder once the summed frame times reach 20, then hides it 5 seconds later. The flag
// stays false after that, so it does not return, however long the player waits, until ResetTiptip
// sets it again.
void uiManager::stepHelpReminder(float dt) {
    if (gamePrefs(world()).getInt(kHelpClicks, 0) > kReminderClickLimit) return;
    auto& s = statics(world());
    s.showTime_tip_tip += dt;
    if (!s.isShowTipTip || s.showTime_tip_tip < kReminderAfter) return;
    showNode(btn_tip_tip, true);
    s.isShowTipTip = false;
    invoke(kReminderShownFor, [this] { hideTipTip(); });
    log().info("help reminder shown");
}

void uiManager::hideTipTip() {
    showNode(btn_tip_tip, false);
}

void uiManager::loadIntoUi(const char* path) {
    PanelManager::GetInstance(world()).LoadOther(path, &node());
}

// The branches compare nodes, and the first match wins. The click sound comes before them, so it
// plays even where a branch ends up doing nothing.
void uiManager::Click(engine::Node* button) {
    playButtonSound(world());
    GameManager& core = GameManager::GetInstance(world());
    engine::NodeRef b(button);
    if (b == btn_help) {
        requestWalkthrough(world());
        // Each help tap is counted for good in the preferences, and stepHelpReminder reads the
        // same key to decide whether the player still needs reminding.
        auto& prefs = gamePrefs(world());
        prefs.setInt(kHelpClicks, prefs.getInt(kHelpClicks, 0) + 1);
        hideTipTip();
    } else if (b == btn_home) {
        // Set before the scene change so that inCase is false from here on and the menu clock and
        // reminder stand still.
        GameManager::statics(world()).cur_level = GameManager::kHomeMarker;
        world().loadScene("loading");
    } else if (b == btn_dianzan) {
        // Puts the menu clock back to zero, so menus still out stay for another full 10 seconds.
        showTime = 0;
        core.goToPJ();
    } else if (b == btn_moreGame) {
        core.moGame();
    } else if (b == beibao || b == openBeibao || b == huiquBtn) {
        showInventory();
    } else if (b == addGoldRoot) {
        showTime = 0;
        loadIntoUi("Prefabs/public/ADPanel");
    } else if (b == voice_btn) {
        loadIntoUi("Prefabs/public/voicePanel");
    } else if (b == setting_btn) {
        loadIntoUi("Prefabs/public/setingPanel");
    } else if (b == vedio_btn) {
        // The reward arrives through a callback after the video, when this UI may be gone, hence
        // the tested Ref.
        engine::Ref<uiManager> self(this);
        if (rewardVideoReady(world()))
            showRewardVideo(world(), [self] {
                if (self) self->getGolds();
            });
        else
            showAdvertNotReady(world());
    } else if (b == shouHui_btn) {
        foldMenus();
    } else if (b == lookBtn) {
        // The look button acts on the selected slot, whose node name is the item's name. With no
        // level manager or no selection nothing opens.
        gameSceneManager* level = gameSceneManager::instance(world());
        if (engine::Node* selected = level ? level->GetSelectOBJ() : nullptr)
            showLookItem(selected->name());
    } else if (b == chenjiu_btn) {
        loadIntoUi("Prefabs/public/CJPanel");
    } else if (b == lookBuyPage) {
        if (core.buyPageCount.empty())
            core.showMessage("提示", "你没有查看过的攻略！");
        else
            loadIntoUi("help/helpPanel_buy");
    } else if (b == btn_WheelSurf) {
        loadIntoUi("Prefabs/public/WhellSurfPanel");
    } else if (b == btn_tip_tip) {
        hideTipTip();
        TapCue::cueAgain(world());
    }
}

// Toggles the bar by its active state. Closing slides it from x 524 to 655 and deactivates it only
// on arrival; opening activates it first, so that the slide can be seen. The fold button goes at
// the start of a close and comes back at the end of an open.
void uiManager::showInventory() {
    if (!itemRootShow) return;
    auto& tweens = world().tweens();
    constexpr float kSlide = 0.5f, kOpenX = 524, kFoldedX = 655;
    engine::NodeRef bar = itemRootShow, bag = beibao, openBag = openBeibao, fold = huiquBtn;
    if (itemRootShow->activeSelf()) {
        showNode(huiquBtn, false);
        tweens.moveX(bar.get(), kFoldedX, kSlide).onComplete([bar, bag, openBag] {
            showNode(bar, false);
            showNode(bag, true);
            showNode(openBag, false);
        });
    } else {
        showNode(bar, true);
        showNode(bag, false);
        showNode(openBag, true);
        tweens.moveX(bar.get(), kOpenX, kSlide).onComplete([fold] { showNode(fold, true); });
    }
}

void uiManager::ShowGetGold() {
    if (!getGoldPanel) {
        log().warn("uiManager: no gold popup to show");
        return;
    }
    // Moved behind its siblings in order, so it is drawn over panels added to the UI since start
    // loaded it.
    getGoldPanel->setAsLastSibling();
    getGoldPanel->setActive(true);
}

// setGoldCount is handed the reward itself, 3, and not a total worked out here.
void uiManager::getGolds() {
    resetVideoButton();
    GameManager::GetInstance(world()).setGoldCount(kVideoReward);
}

void uiManager::upDataTipsShow() {
    setLabel(showTipsCount.get(), std::to_string(GameManager::GetInstance(world()).getTipsCount()));
}

void uiManager::upDatabuyPageShow() {
    auto count = GameManager::GetInstance(world()).buyPageCount.size();
    setLabel(showBuyPageCountText.get(), std::to_string(count));
}

}  // namespace game
