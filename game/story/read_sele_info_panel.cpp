/*
 * Runs one choice question from table lookup to answer. showTalk fetches the options, showSeleData
 * splits them into follow-up ids and captions and shows a button for each well-formed one, and a
 * click passes through SeleClick and showSele to close, which reports the answer and destroys the
 * panel. SeleIndex stays 0 until an option is taken, and closed_ lets the closing happen once. The
 * buttons must be found by init before options can be shown, so both awake and showTalk call it.
 */
#include "game/story/read_sele_info_panel.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/data/table_readers.h"
#include "game/data/world_tables.h"
#include "game/level/new_event_interface.h"
#include "game/story/talk_line.h"

namespace game {

namespace {
constexpr const char* kFollowUpRoot = "Canvas_scene/PanelRoot";

struct SelePanelStatics {
    engine::Ref<readSeleInfoPanel> instance;
};
}  // namespace

void readSeleInfoPanel::init() {
    // awake and showTalk both get here; the second call must not repeat the lookups and click
    // registrations.
    if (isinit) return;
    isinit = true;
    world().classState<SelePanelStatics>().instance = this;
    engine::Node& root = node();
    talk = root.find("info");
    engine::Node* info = talk.get();
    talkImage = info ? info->get<engine::Image>() : nullptr;
    std::array<engine::NodeRef*, kOptions> buttons{&seleA, &seleB, &seleC, &seleD};
    for (int k = 0; k < kOptions; ++k) {
        // The buttons are the children named "1" to "4", so k = 0 looks for "1". A missing one
        // leaves its reference null, and showSeleData passes over it.
        engine::Node* button = info ? info->findChild(std::to_string(k + 1)) : nullptr;
        *buttons[std::size_t(k)] = button;
        if (!button) {
            log().warn("choice panel ", root.path(), " lacks option ", k + 1);
            continue;
        }
        engine::Node* caption = button->find("Text");
        talkText[std::size_t(k)] = caption ? caption->get<engine::Text>() : nullptr;
        NewEventInterface::AddOnEvent(
            button, [this](engine::Node* go) { SeleClick(go); }, "onClick");
    }
}

void readSeleInfoPanel::showTalk(int talkID, seleOverCallback CB) {
    callB = std::move(CB);
    init();
    loadWorldTable(world(), TableId::SeleInfo);
    auto list = seleInfos::getTalkList(world(), talkID);
    if (!list || list->empty()) {
        log().warn("question ", talkID, " has no options: the choice closes unanswered");
        // SeleIndex is still 0, so close drops the callback without running it.
        close();
        return;
    }
    talkList = std::move(*list);
    showSeleData(talkID);
}

void readSeleInfoPanel::showSeleData(int talkID) {
    playSoundEffect(world(), sound::kChoice);
    for (const std::string& entry : talkList) {
        // "12|Open it" gives the id "12" and the caption "Open it". An entry without a bar goes
        // whole into OverTalkID with an empty caption, so one entry adds one element to both
        // lists.
        const std::size_t bar = entry.find('|');
        OverTalkID.push_back(entry.substr(0, bar));
        ShowText.push_back(bar == std::string::npos ? std::string() : entry.substr(bar + 1));
    }
    for (int k = 0; k < kOptions; ++k) {
        const std::size_t i = std::size_t(k);
        const bool present = i < talkList.size();
        const bool wellFormed = present && talkList[i].find('|') != std::string::npos &&
                                leadingNumber(talkList[i]).has_value();
        if (present && !wellFormed)
            log().warn("question ", talkID, ": option ", k + 1,
                       " is not \"follow-up id|caption\" and is left out: ", talkList[i]);
        usable_[i] = wellFormed;
        if (engine::Node* button = option(k)) button->setActive(wellFormed);
        if (wellFormed && talkText[i]) {
            std::string caption = ShowText[i];
            // Fields after a second bar are dropped: "12|Yes|x" on the first button reads "1:
            // Yes".
            caption = caption.substr(0, caption.find('|'));
            talkText[i]->setText(std::to_string(k + 1) + ": " + caption);
        }
    }
}

engine::Node* readSeleInfoPanel::option(int index) const {
    switch (index) {
        case 0:
            return seleA.get();
        case 1:
            return seleB.get();
        case 2:
            return seleC.get();
        case 3:
            return seleD.get();
        default:
            return nullptr;
    }
}

void readSeleInfoPanel::SeleClick(engine::Node* tr) {
    playButtonSound(world());
    if (!tr) return;
    for (int k = 0; k < kOptions; ++k)
        if (tr == option(k)) {
            showSele(k);
            return;
        }
}

void readSeleInfoPanel::showSele(int numb) {
    // The usable_ test also guarantees that OverTalkID has an element at numb.
    if (closed_ || numb < 0 || numb >= kOptions || !usable_[std::size_t(numb)]) return;
    SeleIndex = numb + 1;
    // An id of 0 means that the option has no follow-up dialogue.
    const int followUp = leadingNumber(OverTalkID[std::size_t(numb)]).value_or(0);
    if (followUp != 0) GameManager::GetInstance(world()).showTalk(followUp, {}, kFollowUpRoot);
    close();
}

void readSeleInfoPanel::close() {
    if (closed_) return;
    closed_ = true;
    // Moved to a local so that the callback can remove the panel without destroying the function
    // that is running.
    seleOverCallback cb = std::move(callB);
    callB = nullptr;
    engine::NodeRef panel(&node());
    // Hidden before the callback runs, because seleAction::ask takes an active panel for a
    // question still open.
    node().setActive(false);
    if (cb && SeleIndex != 0) cb(SeleIndex);
    if (panel) panel->world().destroy(panel.get());
}

}  // namespace game
