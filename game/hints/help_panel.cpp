/*
 * Shows walkthrough pages one by one and charges for a page the first time it is opened. start
 * picks the page; showPage checks it, has buyPage pay if it is still closed, and draws it through
 * initPage. Click moves cur_page only after showPage has succeeded. Level, page and page count sit
 * in HelpPanelStatics, one per world, so they outlast the panel, and changeCurPage can mark steps
 * done while no panel is open.
 */
#include "game/hints/help_panel.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"
#include "game/core/walkthrough_keys.h"
#include "game/level/new_event_interface.h"

namespace game {

namespace {
constexpr int kPageGold = 5;

using engine::showNode;
void setNumber(const engine::NodeRef& n, int value) {
    if (auto* text = n ? n->get<engine::Text>() : nullptr) text->setText(std::to_string(value));
}
}  // namespace

HelpPanelStatics& helpPanelStatics(engine::World& world) {
    return world.classState<HelpPanelStatics>();
}

void helpPanel::describe(engine::Fields& f) {
    f("item1", item1);
    f("jdRoot", jdRoot);
    f("return_btn", return_btn);
    f("lastBtn", lastBtn);
    f("next_btn", next_btn);
    f("FreeGoldBtn", FreeGoldBtn);
    f("myGold", myGold);
    f("myTip", myTip);
}

void helpPanel::initMaxPage(engine::World& world) {
    auto& s = helpPanelStatics(world);
    // 0 stands for not asked yet; once a count is known, neither it nor the done flags are asked
    // for again here.
    if (s.maxPag != 0) return;
    GameManager& core = GameManager::GetInstance(world);
    s.maxPag = core.setHelpMaxPage(GameManager::statics(world).cur_level);
    core.setHaveOverPage();
}

void helpPanel::changeCurPage(engine::World& world, int page) {
    // A step can be finished before the panel was ever opened, so the page count and the flags are
    // asked for first.
    initMaxPage(world);
    auto& done = GameManager::GetInstance(world).hasOverPage;
    // Pages count from 1 and the flags from 0; a page outside the list is recorded in the
    // preferences alone.
    if (page >= 1 && std::size_t(page) <= done.size()) done[std::size_t(page - 1)] = true;
    const std::string key = pageDoneKey(GameManager::statics(world).cur_level, page);
    gamePrefs(world).setInt(key, 1);
    world.log().debug("walkthrough page done: ", key);
}

WalkthroughPageView helpPanel::view() {
    return {item1, jdRoot, engine::NodeRef(node().find("root/infoText"))};
}

void helpPanel::start() {
    auto& s = helpPanelStatics(world());
    s.instance = this;
    for (auto* button : {&return_btn, &lastBtn, &next_btn, &FreeGoldBtn})
        if (*button)
            NewEventInterface::AddOnEvent(
                button->get(), [this](engine::Node* go) { Click(go); }, "onClick");
    // The case is copied when the panel starts, and paying and drawing then use this copy.
    s.cur_level = GameManager::statics(world()).cur_level;
    initMaxPage(world());
    // Has to precede the clamp below, which needs an upper bound of at least 1.
    if (s.maxPag <= 0) {
        log().warn("case ", s.cur_level, " has no walkthrough pages");
        world().destroy(&node());
        return;
    }
    const auto& done = GameManager::GetInstance(world()).hasOverPage;
    // Stays 0 when every flag is set; with pages 1 and 2 done and page 3 not, it becomes 3.
    int first = 0;
    for (std::size_t i = 0; i < done.size() && first == 0; ++i)
        if (!done[i]) first = int(i) + 1;
    // Every page done: the page shown last, within the pages that exist.
    if (first != 0) s.cur_page = first;
    s.cur_page = std::clamp(s.cur_page, 1, s.maxPag);
    // A page that can't be paid for or has no picture closes the panel before any listener is
    // added; started_ stays false, so onDestroy removes none.
    if (!showPage(s.cur_page)) {
        world().destroy(&node());
        return;
    }
    GameManager& core = GameManager::GetInstance(world());
    engine::Ref<helpPanel> self(this);
    goldListener_ = core.AddEvent_gold([self] {
        if (self) self->upDataGoldShow();
    });
    tipListener_ = core.AddEvent_tip([self] {
        if (self) self->upDataTipShow();
    });
    // Read after showPage, so the numbers already include what the page cost.
    upDataGoldShow();
    upDataTipShow();
    showNavigation();
    started_ = true;
}

void helpPanel::onEnable() {
    showWalkthroughBanner(world());
}

void helpPanel::onDisable() {
    hideWalkthroughBanner(world());
}

void helpPanel::onDestroy() {
    if (!started_) return;
    GameManager& core = GameManager::GetInstance(world());
    core.DeleEvent_gold(goldListener_);
    core.DeleEvent_tip(tipListener_);
}

void helpPanel::showNavigation() {
    const auto& s = helpPanelStatics(world());
    if (s.cur_page <= 1) {
        showNode(lastBtn, false);
        showNode(next_btn, s.maxPag > 1);
    } else {
        showNode(lastBtn, true);
        showNode(next_btn, s.cur_page < s.maxPag);
    }
}

bool helpPanel::showPage(int page) {
    auto& s = helpPanelStatics(world());
    if (page < 1 || page > s.maxPag) return false;
    // When GetLevelTips returns true, the picture check and the payment are both skipped and the
    // page is drawn at once.
    if (!GameManager::GetInstance(world()).GetLevelTips(s.cur_level, page)) {
        // Checked before paying: nobody pays for a page that has nothing to show.
        if (!WalkthroughPageView::pictureExists(world(), s.cur_level, page)) {
            log().warn("没有找到资源 ", WalkthroughPageView::picturePath(s.cur_level, page));
            return false;
        }
        if (!buyPage(page)) return false;
    }
    initPage(s.cur_level, page);
    return true;
}

bool helpPanel::buyPage(int page) {
    GameManager& core = GameManager::GetInstance(world());
    // A ticket is spent before gold: with 1 ticket and 20 gold the ticket goes and the gold stays.
    // With no ticket and less than 5 gold nothing is changed or saved.
    if (core.getTipsCount() >= 1)
        core.ChangeTipsCount(-1);
    else if (core.getGoldCount() >= kPageGold)
        core.setGoldCount(-kPageGold);
    else
        return false;
    const int level = helpPanelStatics(world()).cur_level;
    gamePrefs(world()).setInt(pageOpenKey(level, page), 1);
    core.SetbuyPageCount();
    return true;
}

void helpPanel::initPage(int level, int page) {
    playSoundEffect(world(), sound::kPage);
    view().draw(world(), level, page, page, helpPanelStatics(world()).maxPag);
}

void helpPanel::Click(engine::Node* go) {
    playButtonSound(world());
    auto& s = helpPanelStatics(world());
    engine::NodeRef b(go);
    if (b == return_btn) {
        world().destroy(&node());
    } else if (b == FreeGoldBtn) {
        GameManager::GetInstance(world()).showSDPanel();
    } else if (b == lastBtn) {
        if (showPage(s.cur_page - 1)) {
            --s.cur_page;
            showNode(next_btn, true);
        }
        if (s.cur_page <= 1) {
            s.cur_page = 1;
            showNode(lastBtn, false);
        }
    } else if (b == next_btn) {
        // If page 3 can't be paid for, cur_page stays 2 and page 2 stays on show. After a
        // successful step the back button has to appear, since it is hidden on page 1.
        if (showPage(s.cur_page + 1)) {
            ++s.cur_page;
            showNode(lastBtn, true);
        }
        if (s.cur_page >= s.maxPag) {
            s.cur_page = s.maxPag;
            showNode(next_btn, false);
        }
    }
}

void helpPanel::upDataGoldShow() {
    setNumber(myGold, GameManager::GetInstance(world()).getGoldCount());
}

void helpPanel::upDataTipShow() {
    setNumber(myTip, GameManager::GetInstance(world()).getTipsCount());
}

}  // namespace game
