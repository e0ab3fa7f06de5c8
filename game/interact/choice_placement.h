#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "game/core/core_links.h"
#include "game/interact/item_choice.h"
#include "game/interact/placement_steps.h"

namespace game::placement {

// The targets that take one of their `choices` and show nothing (putItem_op_3 takes three,
// putItem_op_more two) differ only in that count.

// Their fields beyond the container's, in declaration order.
template <class Target>
void describeChoiceTarget(engine::Fields& f, Target& t) {
    f("click_btn", t.click_btn);
    describeChoices(f, t.choices);
    f("callUseItemMethod", t.callUseItemMethod);
    f("不销毁道具", t.keepItem);
    f("isOver", t.isOver);
    f("noNothingToPutOBJ", t.noNothingToPutOBJ);
}

// The item is put in the preference store, the choice's fields replace the container's and it
// completes at once.
template <class Target>
void tapChoiceTarget(Target& t) {
    if (t.isOver) return;
    std::string item = selectedItem(t.world());
    const ItemChoice* choice = choiceFor(t.choices, item);
    if (!choice) {
        refuseItem(t, item, t.clickEvent, t.noNothingToPutOBJ);
        return;
    }
    if (!conditionHolds(t, t.cantOPEvent)) return;
    playButtonSound(t.world());
    sendUseMessage(t, t.callUseItemMethod, item);
    savePutInPrefs(t, item);
    applyChoice(t, *choice);
    completeAfter(t, t.isOver, 0);
    if (!t.keepItem) consume(t.world(), item);
}

}  // namespace game::placement
