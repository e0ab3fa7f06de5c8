#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/interact/placement_steps.h"
#include "game/save/sql_facade.h"

namespace game::placement {

// The targets with one picture per item of `useList` under "itemRoot" (putItem_op and the
// variants built like it) share their tap up to the placement itself.

// Their fields beyond the container's, in declaration order.
template <class Target>
void describePictureTarget(engine::Fields& f, Target& t) {
    f("click_btn", t.click_btn);
    f("itemRoot", t.itemRoot);
    f("useItems", t.useItems);
    f("callUseItemMethod", t.callUseItemMethod);
    f("不销毁道具", t.keepItem);
    f("isOver", t.isOver);
    f("putFlyAnim", t.putFlyAnim);
    f("animPut", t.animPut);
    f("noNothingToPutOBJ", t.noNothingToPutOBJ);
    f("useList", t.useList);
}

// The selected item when `useList` takes it; "" after refusing the tap.
template <class Target>
std::string listedSelection(Target& t) {
    warnIfNamedSceneMissing(t);
    std::string item = selectedItem(t.world());
    if (item.empty() || !listed(t.useList, item)) {
        refuseItem(t, item, t.clickEvent, t.noNothingToPutOBJ);
        return {};
    }
    return item;
}

// Shows `picture` (after the flight and `op11` with `putFlyAnim`), saves the item as put in the
// database, completes when `checkIsOk` and consumes the item unless it is kept. A completion
// is earned in this tap even when the player sees it only after the flight or the pop-in.
template <class Target>
void placePicture(Target& t, const std::string& item, engine::Node* picture) {
    playButtonSound(t.world());
    if (t.putFlyAnim) {
        if (t.click_btn) flyIcon(t.world(), t.node(), *t.click_btn, 0.5f);
        engine::NodeRef shown(picture);
        t.afterSeconds(0.5f, [&t, shown](int id) { t.op11(id, shown.get()); });
    } else if (picture) {
        showPicture(*picture, t.animPut);
    }
    sendUseMessage(t, t.callUseItemMethod, item);
    t.db().ChangePutItemState(item, t.LevelInGame, t.sceneInGame, true);
    if (!t.putFlyAnim && t.checkIsOk()) {
        completeAfter(t, t.isOver, t.animPut ? 0.5f : 0.0f);
    } else if (t.putFlyAnim && t.completesOnceShown(picture)) {
        t.earnCompletion();  // op11 shows it when the item has landed
        t.isOver = true;
    }
    if (!t.keepItem && !neverConsumed(item)) consume(t.world(), item);
}

}  // namespace game::placement
