/*
 * Turns a tap on the "click" child into a completion of the container, or into the locked sound
 * while its condition does not hold.
 */
#include "game/interact/open_guizi.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/level/new_event_interface.h"

namespace game {

void open_guizi::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("heidByClickBtn", heidByClickBtn);
    f("isBtnClick", isBtnClick);
    f("noNothingToPutOBJ", noNothingToPutOBJ);
}

void open_guizi::start() {
    clickBtn = node().findChild("click");
    // With `isBtnClick` the child must also carry a Button. On failure no listener is registered,
    // so taps do nothing.
    if (!clickBtn || (isBtnClick && !clickBtn->get<engine::Button>())) {
        log().warn("err:open_guizi ", node().name());
        return;
    }
    NewEventInterface::AddOnEvent(
        clickBtn.get(), [this](engine::Node* go) { Click(go); },
        isBtnClick ? "ButtononClick" : "onClick");
}

void open_guizi::Click(engine::Node*) {
    if (!GetCanOp()) {
        playSoundEffect(world(), sound::kLocked);
        if (noNothingToPutOBJ) noNothingToPutOBJ->setActive(true);
        return;
    }
    playButtonSound(world());
    allowNextCompletion();  // every tap opens it again
    onOpen();
    // Nothing in this class shows the child again, so hiding it ends the repeated opening by taps.
    if (heidByClickBtn && clickBtn) clickBtn->setActive(false);
}

}  // namespace game
