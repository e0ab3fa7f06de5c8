// Gold, the hint counter, event flags and the walkthrough bookkeeping of the game core.

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/panel_manager.h"
#include "game/core/walkthrough_keys.h"

namespace game {

namespace {
constexpr int kStartingGold = 20;
constexpr int kStartingTips = 3;
constexpr const char* kGoldLabel = "Canvas_ui/Root/uiPanel/mask/root/Button_Gold/Text";
}  // namespace

int GameManager::getGoldCount() {
    return prefs().getInt("goldCount", kStartingGold);
}

// The argument is a change, not a new total: with 20 stored, 5 saves 25 and -5 saves 15. Only a
// gain is noted as the current addition and shown in the popup.
void GameManager::setGoldCount(int addCount) {
    prefs().setInt("goldCount", getGoldCount() + addCount);
    // Has to follow the write, since addGold reads the total back for the label before it tells
    // the listeners.
    addGold(0);
    refreshHomeGold(world());
    if (addCount > 0) {
        SetCurrentAddGold(addCount);
        showGoldPopup(world());
    }
}

// The amount is ignored and nothing is stored here. The label shows the saved total, so callers
// write goldCount first, as reqHelp does before passing -5.
void GameManager::addGold(int) {
    if (statics(world()).cur_level != 0 && levelSceneManagerExists(world())) {
        engine::Node* label = world().find(kGoldLabel);
        if (auto* text = label ? label->get<engine::Text>() : nullptr)
            text->setText("X" + std::to_string(getGoldCount()));
    }
    PanelManager::GetInstance(world()).closeWaiting();
    goldChangeCall.emit();
}

void GameManager::SetCurrentAddGold(int n) {
    prefs().setInt("GOLD_CurrentAddGold", n);
}

int GameManager::GetCurrentAddGold() {
    return prefs().getInt("GOLD_CurrentAddGold", 0);
}

int GameManager::getTipsCount() {
    return prefs().getInt("TipsCount", kStartingTips);
}

void GameManager::ChangeTipsCount(int addCount) {
    prefs().setInt("TipsCount", getTipsCount() + addCount);
    tipsCountChange.emit();
}

// The name becomes a key of its own and also joins a comma-separated list, which is how
// deleAllEvent finds the keys again. A name must not contain a comma, or it would be split there.
void GameManager::setEventIsOk(const std::string& name) {
    std::string all = prefs().getString("allEvent", "");
    prefs().setString("allEvent", all.empty() ? name : all + "," + name);
    prefs().setInt(name, 1);
}

bool GameManager::GetEventIsOk(const std::string& name) {
    return prefs().getInt(name, 0) != 0;
}

void GameManager::deleAllEvent() {
    // Every piece between commas names a key, empty pieces the empty key.
    std::string all = prefs().getString("allEvent", "");
    std::size_t from = 0;
    for (;;) {
        std::size_t comma = all.find(',', from);
        // With no comma left the count is huge and substr stops at the end of the text: "a,b"
        // gives "a", then "b" from position 2.
        prefs().deleteKey(all.substr(from, comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    prefs().deleteKey("allEvent");
}

int GameManager::setHelpMaxPage(int level) {
    // A case has as many pages as its walkthrough rows number, so nobody pays for a page that
    // has no text or picture.
    HelpMaxPage = walkthroughPageCount(world(), level);
    return HelpMaxPage;
}

// Page p ends up at index p - 1, so the list is rebuilt from page 1 without gaps.
void GameManager::setHaveOverPage() {
    int level = statics(world()).cur_level;
    setHelpMaxPage(level);
    hasOverPage.clear();
    for (int p = 1; p <= HelpMaxPage; ++p)
        hasOverPage.push_back(prefs().getInt(pageDoneKey(level, p), 0) == 1);
}

// Unlike hasOverPage this collects page numbers, not flags: with pages 1 and 3 open it holds 1 and
// 3.
void GameManager::SetbuyPageCount() {
    int level = statics(world()).cur_level;
    setHelpMaxPage(level);
    buyPageCount.clear();
    for (int p = 1; p <= HelpMaxPage; ++p)
        if (prefs().getInt(pageOpenKey(level, p), 0) == 1) buyPageCount.push_back(p);
    log().debug("已经买的页数为---", buyPageCount.size());
    buyPageCountChange.emit();
}

bool GameManager::GetLevelTips(int level, int page) {
    return prefs().getInt(pageOpenKey(level, page), 0) == 1;
}

// Level 1 counts as opened while nothing is stored, so reqHelp takes no gold there.
bool GameManager::GetFristTips(int level) {
    return prefs().getInt("Tips1_" + std::to_string(level), level == 1 ? 1 : 0) == 1;
}

}  // namespace game
