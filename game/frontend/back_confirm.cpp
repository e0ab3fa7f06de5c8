/*
 * Shows a yes/no question, takes one answer and shrinks the box away. awake finds the nodes and
 * routes both buttons' clicks as messages to this node, where the handlers set in the constructor
 * call answer. ask writes the question and stores what a yes will do, so it has to run before the
 * player answers.
 */
#include "game/frontend/back_confirm.h"

#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/panel_tween.h"
#include "game/data/table_readers.h"

namespace game {

namespace {
constexpr float kOpenSeconds = 0.4f, kCloseSeconds = 0.3f;
// OtherInfo ids of the two questions and their buttons.
constexpr int kHomeTitle = 8000, kHomeMessage = 8001, kQuitTitle = 8002, kQuitMessage = 8003;
constexpr int kYes = 8004, kNo = 8005;

void label(engine::Node* n, const std::string& value) {
    if (auto* t = n ? n->get<engine::Text>() : nullptr) t->setText(value);
}
}  // namespace

backConfirm::backConfirm() {
    onMessage("yes", [this](const engine::MessageArg&) { answer(true); });
    onMessage("no", [this](const engine::MessageArg&) { answer(false); });
}

void backConfirm::awake() {
    root = node().find("root");
    yes = node().find("root/yes");
    // This path is also in backButton's list of close buttons, so a back press on the box answers
    // no.
    quxiao = node().find("root/quxiao");
    if (root) tweenPanelScale(*root, 1, kOpenSeconds, engine::Ease::OutBack);
    if (yes) label(yes->find("Text"), otherInfo::getInfo(world(), kYes));
    if (quxiao) label(quxiao->find("Text"), otherInfo::getInfo(world(), kNo));
    if (yes) addClickMessage(*yes, node(), "yes");
    if (quxiao) addClickMessage(*quxiao, node(), "no");
}

void backConfirm::ask(Ask what) {
    asked_ = what;
    bool home = what == Ask::GoHome;
    label(node().find("root/Text"), otherInfo::getInfo(world(), home ? kHomeTitle : kQuitTitle));
    label(node().find("root/Text1"),
          otherInfo::getInfo(world(), home ? kHomeMessage : kQuitMessage));
}

void backConfirm::answer(bool agreed) {
    // The box stays until its closing animation ends; a second tap or press changes nothing.
    if (answered_) return;
    // Set before anything else happens, so a yes can start going home or quitting only once.
    answered_ = true;
    playButtonSound(world());
    if (agreed) {
        // Without a platform, a yes to Quit just closes the box.
        if (asked_ == Ask::GoHome)
            GameManager::goHome(world());
        else if (world().platform())
            world().platform()->quit();
    }
    // The shrink ends after this call has returned, and the box may be gone by then, so it is held
    // by a reference that is tested first.
    auto destroy = [box = engine::NodeRef(&node())] {
        if (box) box->world().destroy(box.get());
    };
    if (root)
        tweenPanelScale(*root, 0, kCloseSeconds, engine::Ease::InBack, destroy);
    else
        destroy();
}

}  // namespace game
