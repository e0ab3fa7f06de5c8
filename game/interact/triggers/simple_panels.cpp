/*
 * Runs small panels that show a text or a card and react to a button or two. The phone and the
 * plain return panel find their button at start and go back to the last panel when it is tapped.
 * The card panel slides its card in and out with tweens, and the label component fills in its own
 * text once at start.
 */
#include "game/interact/triggers/simple_panels.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "game/core/core_links.h"
#include "game/data/table_readers.h"
#include "game/data/world_tables.h"
#include "game/level/new_event_interface.h"
#include "game/level/panel_links.h"

namespace game {

namespace {
// The phone message is the game's own text, not a table's.
const char* phoneMessage(SystemLanguage language) {
    // A language outside the two named groups leaves the switch and gets the English text after
    // it.
    switch (languageGroup(language)) {
        case LanguageGroup::Chinese:
            return "我需要电脑里的一个文件，通过电子邮件发给我，作为回报，我会告诉你开门密码";
        case LanguageGroup::Japanese:
            return "私はパソコンの中の1つのファイル、電子メール送ってくれて、見返りとして、"
                   "私はあなたに教えてドアのパスワード";
        case LanguageGroup::Other:
            break;
    }
    return "I need a file on the computer and send it to me via email. In return, I'll tell you "
           "the password";
}

// A null button is skipped, so a panel that lacks one of its buttons still starts.
void onClick(engine::Node* button, std::function<void(engine::Node*)> handler) {
    if (button) NewEventInterface::AddOnEvent(button, std::move(handler), "onClick");
}
}  // namespace

void Event_phone::describe(engine::Fields& f) {
    f("infoID", infoID);
}

void Event_phone::start() {
    return_btn = node().findChild("return");
    // Wired before the text is looked for, so a panel without "info" can still be closed.
    onClick(return_btn.get(), [this](engine::Node* go) { Click(go); });
    engine::Node* info = node().findChild("info");
    te = info ? info->get<engine::Text>() : nullptr;
    if (!te) return;
    // An id other than 0 takes the table's text; 0 picks the built-in message by language.
    te->setText(infoID != 0 ? otherInfo::getInfo(world(), infoID)
                            : std::string(phoneMessage(currentLanguage(world()))));
}

void Event_phone::Click(engine::Node* button) {
    playButtonSound(world());
    log().info("Event_phone: ", button ? button->name() : std::string("?"));
    backToLastPanel(world(), true, false);
}

void returnOnly::start() {
    return_btn = node().findChild("return");
    onClick(return_btn.get(), [this](engine::Node* go) { Click(go); });
}

void returnOnly::Click(engine::Node*) {
    playButtonSound(world());
    backToLastPanel(world(), true, false);
}

void showGX::start() {
    root = node().findChild("gx");
    closeBtn = root ? root->findChild("closeBtn") : nullptr;
    about_btn = node().findChild("about_btn");
    // The laid-out position is the card's hidden place. It is read before any slide, because
    // closing returns the card to this x.
    if (root) startPOS = root->position();
    for (engine::NodeRef* button : {&closeBtn, &about_btn})
        onClick(button->get(), [this](engine::Node* go) { Click11(go); });
}

void showGX::Click11(engine::Node* button) {
    // Both branches move the card, so without one there is nothing to do.
    if (!button || !root) return;
    auto& tweens = world().tweens();
    if (button == about_btn.get()) {
        // The card is inactive after a close, so it has to be switched on before it slides in.
        root->setActive(true);
        tweens.moveX(root.get(), kShownX, kSlideSeconds).ease(engine::Ease::OutBack);
    } else if (button == closeBtn.get() && !isClick) {
        // Ignores further close taps until the slide out has ended, half a second later.
        isClick = true;
        engine::NodeRef card = root;
        tweens.moveX(root.get(), startPOS.x, kSlideSeconds)
            .ease(engine::Ease::InBack)
            .onComplete([this, card] {
                // Switched off only at the end, so the card stays visible while it slides out.
                if (card) card->setActive(false);
                isClick = false;
            });
    }
}

void NewBehaviourScript::describe(engine::Fields& f) {
    f("id", id);
}

void NewBehaviourScript::start() {
    if (auto* text = node().get<engine::Text>())
        text->setText(otherInfo::getInfo(world(), id));
    else
        log().warn("NewBehaviourScript ", node().name(), ": no text to label");
}

}  // namespace game
