/*
 * Runs two confirmation panels whose yes button wipes the stored progress. Each opens its box with
 * a tap callback, and both share one static wipe, which goes through preference keys, events and
 * choice flags before the database rows. The reset panel then closes its box, while the restart
 * panel loads level 1.
 */
#include "game/save/re_data.h"

#include "engine/platform/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/ads/orvo_ad_manager.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/save/choice_flags.h"
#include "game/save/sqlite_tt.h"

namespace game {

namespace {
constexpr int kResetTitleId = 36, kRestartTitleId = 8;
}  // namespace

void reData::clearAllData(engine::World& world) {
    GameManager& gm = GameManager::GetInstance(world);
    engine::Prefs& p = *world.prefs();
    for (const char* key : {"deadTimer", "s16Position", "s5Position", "s6Position", "g1_showDJS",
                            "IsPassOver", "IsPassOver_7", "rundom_numb", "rundom_numb_1"})
        p.deleteKey(key);
    const int maxLevel = GameManager::statics(world).Max_level;
    for (int c = 1; c <= maxLevel; ++c) {
        const std::string n = std::to_string(c);
        p.deleteKey("curScene_" + n);
        p.deleteKey("curSceneTX_" + n);
        // The unlock key of level 7 is left in place, so it outlives a reset.
        if (c != 7) p.deleteKey("levelUnlock" + n);
        for (int page = 1; page <= gm.setHelpMaxPage(c); ++page)
            p.deleteKey("PageOpOver" + n + "_" + std::to_string(page));
    }
    p.deleteKey("curLevel");
    p.deleteKey("curPassLevel");
    for (int i = 1; i <= 7; ++i)
        p.deleteKey("g1_blq_" + std::to_string(i));
    gm.deleAllEvent();
    // A new game must not show the answers of the last one.
    deleteChoiceFlags(world);
    SqlFacade& db = SQLManager::GetInstance(world).db();
    for (int c = 1; c <= maxLevel; ++c)
        db.DeleAll();
}

void reData::onEnable() {
    Ads::OrvoADManager::GetInstance(world()).ShowBanner();
}

void reData::start() {
    box_.open(node(), kResetTitleId, [this](engine::Node* go) { onTap(go); });
}

void reData::onDisable() {
    // This pointer may be null, unlike the reference used in onEnable, so without a manager there
    // is simply no banner to hide.
    if (Ads::OrvoADManager* ads = Ads::OrvoADManager::Instance(world())) ads->HideBanner();
}

// Only a tap on yes wipes; another node or a null one just closes the box, with the same sound.
void reData::onTap(engine::Node* go) {
    if (go && go == box_.yes.get()) clearAllData(world());
    playButtonSound(world());
    box_.closeAndDestroy(node());
}

void restartPanel::start() {
    box_.open(node(), kRestartTitleId, [this](engine::Node* go) { onTap(go); });
}

// The yes branch returns right after loadLevel, skipping the sound, the closing of the box and the
// home screen, which belong to the refusal.
void restartPanel::onTap(engine::Node* go) {
    if (go && go == box_.yes.get()) {
        reData::clearAllData(world());
        GameManager::loadLevel(world(), 1);
        return;
    }
    playButtonSound(world());
    box_.closeAndDestroy(node());
    showHomeScreen(world());
}

}  // namespace game
