/*
 * Runs the home screen: finds its buttons, fills in labels and gold, opens the welcome panel when
 * due and turns each tap into a panel, a case or an outside page. awake() publishes the screen
 * through homePanelStatics so that other panels can reach it, and start() then does the lookups
 * and the wiring. The wired buttons share Click(), which tells them apart by node. Gold is drawn
 * on request, so code that changes it must call upDataGold().
 */
#include "game/frontend/home_panel.h"
#include "game/frontend/more_game_manager.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/audio_manager.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"
#include "game/core/panel_manager.h"
#include "game/frontend/first_in_panel.h"
#include "game/frontend/frontend_settings.h"
#include "game/frontend/frontend_ui.h"
#include "game/save/sqlite_tt.h"

namespace game {

namespace {
// The string is a stored preference key; another spelling would show the welcome again to players
// who have already seen it.
constexpr const char* kWelcomeShownKey = "showFristEnterPanel";
constexpr float kMusicDelay = 1.0f;
constexpr int kStartTextId = 901, kContinueTextId = 6001;
}  // namespace

// Null until a home screen has run awake(), so callers test the result, as LevelPanel::destory()
// does.
homePanel* homePanel::instance(engine::World& world) {
    return world.classState<homePanelStatics>().instance.get();
}

void homePanel::awake() {
    world().classState<homePanelStatics>().instance = this;
    GameManager::GetInstance(world());
    PanelManager::GetInstance(world());
    ad_SQL::GetInstance(world());
}

void homePanel::start() {
    engine::Node& self = node();
    voice_btn = frontend::childAt(self, "root/voice_btn");
    about_btn = frontend::childAt(self, "root/about_btn");
    goldText = frontend::childAt(self, "root/Gold/Text");
    reData_btn = frontend::childAt(self, "root/reData_btn");
    feaceBook_btn = frontend::childAt(self, "root/feaceBook_btn");
    wb_btn = frontend::childAt(self, "root/wb_btn");
    shareBtn = frontend::childAt(self, "root/share_btn");
    image_gooleplay = frontend::childAt(self, "root/Image_googleplay");
    // Comes after the lookups above, since the loop passes on the nodes that the references hold
    // at this moment.
    for (engine::NodeRef* b :
         {&start_btn, &dianZan_btn, &MoreGame_btn, &voice_btn, &about_btn, &reData_btn,
          &feaceBook_btn, &wb_btn, &shareBtn, &caseMap_btn, &caseGrid_btn, &moreList_btn})
        frontend::onTap(this, b->get(), &homePanel::Click);

    texts.apply(world());
    frontend::setTableText(world(), startLabel.get(),
                           caseInProgress() ? kContinueTextId : kStartTextId);

    openWelcomeIfDue();
    // The audio manager is looked up when the delay ends, not now, and the music is skipped if
    // there is none by then.
    invoke(kMusicDelay, [this] {
        if (audioManager* audio = audioManager::GetInstance(world()))
            audio->PlayMainMuisc("music/mainMusic");
    });
    upDataGold();
    frontend::setShown(about_btn, showAboutButton);
    frontend::setShown(MoreGame_btn, false);
    for (const char* badge : {"root/Image_appstore", "root/Image_huawei"})
        frontend::setShown(frontend::childAt(self, badge), false);
    frontend::setShown(image_gooleplay, true);
}

// A missing curLevel reads as 0 and fails the range test, so the label gets text 901. With
// curLevel 2, a Max_level of at least 2 and a pass-over flag other than 1, it gets 6001.
bool homePanel::caseInProgress() {
    auto& prefs = gamePrefs(world());
    int level = prefs.getInt("curLevel", 0);
    return level >= 1 && level <= GameManager::statics(world()).Max_level &&
           GameManager::GetIsPassOver(world()) != 1;
}

void homePanel::openWelcomeIfDue() {
    // The consent comes first: the welcome waits until it is given.
    if (FirstInPanel::IsFirstInGame(world())) return;
    auto& prefs = gamePrefs(world());
    if (prefs.getInt(kWelcomeShownKey, 0) != 0) return;
    loadHere("Prefabs/public/FristEnterPanel");
    prefs.setInt(kWelcomeShownKey, 1);
}

// Repeats the check from start(), so IsFirstInGame() must already be false when this is called, or
// the welcome stays closed.
void homePanel::consentGiven() {
    openWelcomeIfDue();
}

void homePanel::show() {
    frontend::setShown(root, true);
}

// Hides root and not the node that carries this component; LevelPanel::destory() brings the screen
// back with show().
void homePanel::hied() {
    frontend::setShown(root, false);
}

void homePanel::upDataGold() {
    frontend::setText(goldText.get(),
                      std::to_string(GameManager::GetInstance(world()).getGoldCount()));
}

void homePanel::loadHere(const char* path) {
    PanelManager::GetInstance(world()).LoadOther(path, &node());
}

void homePanel::Click(engine::Node* button) {
    playButtonSound(world());
    GameManager& core = GameManager::GetInstance(world());
    engine::NodeRef b(button);
    if (b == start_btn) {
        if (GameManager::GetIsPassOver(world()) != 1)
            GameManager::loadLevel(world(), 1);
        else
            loadHere("Prefabs/public/reStartGame");
    } else if (b == dianZan_btn) {
        core.goToPJ();
    } else if (b == MoreGame_btn) {
        core.moGame();
    } else if (b == voice_btn) {
        loadHere("Prefabs/public/voicePanel");
    } else if (b == about_btn) {
        loadHere("Prefabs/public/aboutPanel");
    } else if (b == reData_btn) {
        loadHere("Prefabs/public/reData");
    } else if (b == feaceBook_btn) {
        if (world().platform())
            world().platform()->openUrl(frontend::frontendSettings(world()).firstSocialPageUrl,
                                        log());
    } else if (b == wb_btn) {
        core.goToWB();
    } else if (b == shareBtn) {
        loadHere("Prefabs/public/sharePanel");
    } else if (b == caseMap_btn) {
        loadHere("Prefabs/public/seleLevelPanel");
    } else if (b == caseGrid_btn) {
        hied();
        loadHere("Prefabs/public/LevelPanel");
    } else if (b == moreList_btn) {
        // The answer may come inside this call or much later, so the callback holds a Ref and
        // tests it in case the screen has gone.
        engine::Ref<homePanel> self(this);
        MoreGameManager::GetInstance(world()).DownLoadConfig([self](bool ok) {
            if (self) self->callbc(ok);
        });
    }
}

void homePanel::callbc(bool isOk) {
    if (isOk) loadHere("Prefabs/public/moreGamePanel");
}

}  // namespace game
