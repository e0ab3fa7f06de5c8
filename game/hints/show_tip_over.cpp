/*
 * Writes the stored death count plus 1000 into the label on each enable, hides the home button,
 * and lets a delayed callback bring it back so that a tap can reach goHome.
 */
#include "game/hints/show_tip_over.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"
#include "game/level/new_event_interface.h"

namespace game {

void showTip_over::onEnable() {
    gotohome = node().find("gotohome");
    // onEnable runs again on each activation; hooked_ keeps a second click handler from being
    // added.
    if (gotohome && !hooked_) {
        hooked_ = true;
        NewEventInterface::AddOnEvent(
            gotohome.get(), [this](engine::Node* go) { goHome(go); }, "onClick");
    }
    if (!gotohome) log().warn("end panel '", node().path(), "' has no gotohome");
    // With nothing stored the label reads 1000; with 7 deaths it reads 1007.
    if (engine::Node* label = node().find("Text"))
        if (auto* text = label->get<engine::Text>())
            text->setText(std::to_string(gamePrefs(world()).getInt("deadTimer", 0) + 1000));
    if (gotohome) gotohome->setActive(false);
    invoke(kButtonAfterSeconds, [this] {
        if (gotohome) gotohome->setActive(true);
    });
}

void showTip_over::goHome(engine::Node*) {
    playButtonSound(world());
    GameManager::goHome(world());
}

}  // namespace game
