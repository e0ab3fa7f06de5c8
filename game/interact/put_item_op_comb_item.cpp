#include "game/interact/put_item_op_comb_item.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/interact/guizi_text.h"
#include "game/interact/interact_links.h"
#include "game/interact/placement_steps.h"
#include "game/level/new_event_interface.h"
#include "game/save/sql_facade.h"

namespace game {

void putItem_op_combItem::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("click_btn", click_btn);
    f("itemRoot", itemRoot);
    f("useItems", useItems);
    f("callUseItemMethod", callUseItemMethod);
    f("不销毁道具", keepItem);
    f("isOver", isOver);
    f("putFlyAnim", putFlyAnim);
    f("animPut", animPut);
    f("noNothingToPutOBJ", noNothingToPutOBJ);
    f("useList", useList);
    f("init", init);
}

void putItem_op_combItem::onEnable() {
    baseGuizi::onEnable();
    if (init) showAroundHeldItem();
}

void putItem_op_combItem::start() {
    GetOBJ();
    if (engine::Node* root = node().findChild("itemRoot")) itemRoot = root;
    if (engine::Node* click = node().findChild("click")) click_btn = click;
    if (click_btn)
        NewEventInterface::AddOnEvent(
            click_btn.get(), [this](engine::Node* go) { Click(go); }, "onClick");
    useList = splitAt(useItems, ',');
    showAroundHeldItem();
    init = true;
}

void putItem_op_combItem::showAroundHeldItem() {
    std::string held = placement::selectedItem(world());
    if (held.empty()) {
        engine::NodeRef self(&node());
        afterSeconds(0, [this, self](int id) { aotoClose(id, self.get()); });
    }
    if (!itemRoot) return;
    for (engine::Node* picture : itemRoot->children()) {
        const std::string& name = picture->name();
        picture->setActive(name == held || db().GetPutItemState(name, LevelInGame, sceneInGame));
    }
}

void putItem_op_combItem::Click(engine::Node*) {
    if (isOver) return;
    if (!CallObjName.empty() && !CallObj) log().warn("请添加场景 (", node().name(), ")");
    std::string item = placement::selectedItem(world());
    if (item.empty() || !placement::listed(useList, item)) {
        clickEvent.emit();
        if (noNothingToPutOBJ) noNothingToPutOBJ->setActive(true);
        return;
    }
    engine::Node* picture = itemRoot ? itemRoot->findChild(item) : nullptr;
    if (picture && picture->activeSelf()) return;
    if (!GetCanOp()) {
        cantOPEvent.emit();
        return;
    }
    place(item, picture);
}

void putItem_op_combItem::place(const std::string& item, engine::Node* picture) {
    playButtonSound(world());
    if (putFlyAnim) {
        if (click_btn) placement::flyIcon(world(), node(), *click_btn, 0.5f);
        engine::NodeRef shown(picture);
        afterSeconds(0.5f, [this, shown](int id) { op11(id, shown.get()); });
    } else if (picture) {
        picture->setActive(true);
        if (animPut) placement::popIn(*picture);
    }
    if (!callUseItemMethod.empty() && CallObj) CallObj->sendMessage(callUseItemMethod, item);
    db().ChangePutItemState(item, LevelInGame, sceneInGame, true);
    if (!putFlyAnim && checkIsOk()) completeAfter(animPut ? 0.5f : 0.0f);
    if (!keepItem && !placement::neverConsumed(item))
        interactLinks(world()).useItem(world(), item, true);
}

bool putItem_op_combItem::checkIsOk() {
    return itemRoot && placement::allChildrenShown(*itemRoot);
}

void putItem_op_combItem::op11(int, const engine::MessageArg& userdata) {
    if (engine::Node* picture = engine::argNode(userdata)) {
        picture->setActive(true);
        if (animPut) placement::popIn(*picture);
    }
    if (checkIsOk()) completeAfter(animPut ? 0.3f : 0.0f);
}

void putItem_op_combItem::completeAfter(float seconds) {
    auto complete = [this](int) {
        onOpen();
        isOver = true;
    };
    if (seconds <= 0)
        complete(0);
    else
        afterSeconds(seconds, complete);
}

}  // namespace game
