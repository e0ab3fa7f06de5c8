/*
 * Leafs through the walkthrough pages already opened, without charging. cur_page is here a
 * position in the manager's buyPageCount list, not a page number, and initPage turns it into the
 * page to draw. start restores the saved position; each step in Click changes it, draws, saves it
 * and then refreshes the arrows, which depend on the new position.
 */
#include "game/hints/help_panel_buy.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"
#include "game/core/walkthrough_keys.h"
#include "game/level/new_event_interface.h"

namespace game {

using engine::showNode;

HelpPanelBuyStatics& helpPanelBuyStatics(engine::World& world) {
    return world.classState<HelpPanelBuyStatics>();
}

void helpPanel_buy::describe(engine::Fields& f) {
    f("item1", item1);
    f("jdRoot", jdRoot);
    f("return_btn", return_btn);
    f("lastBtn", lastBtn);
    f("next_btn", next_btn);
    f("FreeGoldBtn", FreeGoldBtn);
}

void helpPanel_buy::start() {
    auto& s = helpPanelBuyStatics(world());
    s.instance = this;
    s.cur_level = GameManager::statics(world()).cur_level;
    s.cur_page = gamePrefs(world()).getInt(boughtPagePositionKey(s.cur_level), 1);
    for (auto* button : {&return_btn, &lastBtn, &next_btn, &FreeGoldBtn})
        if (*button)
            NewEventInterface::AddOnEvent(
                button->get(), [this](engine::Node* go) { Click(go); }, "onClick");
    initMaxPage();
    // An empty list closes the panel here, before the clamp below, which needs an upper bound of
    // at least 1.
    if (s.maxPag <= 0) {
        log().warn("no opened walkthrough page to show");
        world().destroy(&node());
        return;
    }
    // A saved position beyond the pages opened (a reset, another install) is brought back in.
    s.cur_page = std::clamp(s.cur_page, 1, s.maxPag);
    showPage(s.cur_page);
    showNavigation();
}

void helpPanel_buy::onEnable() {
    showWalkthroughBanner(world());
}

void helpPanel_buy::onDisable() {
    hideWalkthroughBanner(world());
}

void helpPanel_buy::initMaxPage() {
    helpPanelBuyStatics(world()).maxPag =
        int(GameManager::GetInstance(world()).buyPageCount.size());
}

bool helpPanel_buy::showPage(int position) {
    initPage(helpPanelBuyStatics(world()).cur_level, position);
    return true;
}

void helpPanel_buy::initPage(int level, int position) {
    const auto& bought = GameManager::GetInstance(world()).buyPageCount;
    // The list is read afresh for each drawing, so the position is checked against its present
    // size, not against maxPag.
    if (position < 1 || std::size_t(position) > bought.size()) return;
    WalkthroughPageView view{item1, jdRoot, engine::NodeRef(node().find("root/infoText"))};
    // With pages 2 and 5 opened, position 2 draws page 5 and passes 2 of 2 as its place.
    view.draw(world(), level, bought[std::size_t(position - 1)], position, int(bought.size()));
}

void helpPanel_buy::showNavigation() {
    const auto& s = helpPanelBuyStatics(world());
    if (s.maxPag <= 1) {
        showNode(lastBtn, false);
        showNode(next_btn, false);
    } else if (s.cur_page > 1) {
        showNode(lastBtn, true);
        showNode(next_btn, s.cur_page < s.maxPag);
    } else {
        // Here cur_page is 1 and at least two pages are opened, so there is a next one.
        showNode(lastBtn, false);
        showNode(next_btn, true);
    }
}

int helpPanel_buy::GetCurPage() {
    return helpPanelBuyStatics(world()).cur_page;
}

// Saves the reading position for the case; unlike helpPanel::changeCurPage, it marks no step as
// done.
void helpPanel_buy::changeCurPage(int position) {
    gamePrefs(world()).setInt(boughtPagePositionKey(helpPanelBuyStatics(world()).cur_level),
                              position);
}

void helpPanel_buy::Click(engine::Node* go) {
    playButtonSound(world());
    auto& s = helpPanelBuyStatics(world());
    engine::NodeRef b(go);
    if (b == return_btn) {
        world().destroy(&node());
        return;
    }
    if (b == FreeGoldBtn) {
        GameManager::GetInstance(world()).showSDPanel();
        return;
    }
    const int step = b == lastBtn ? -1 : b == next_btn ? 1 : 0;
    if (step == 0) return;
    // A step past either end redraws the same page: at 3 of 3, a step of 1 gives 4, which is
    // brought back to 3.
    s.cur_page = std::clamp(s.cur_page + step, 1, std::max(1, s.maxPag));
    showPage(s.cur_page);
    changeCurPage(s.cur_page);
    showNavigation();
}

}  // namespace game
