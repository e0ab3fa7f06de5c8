#include "game/interact/put_item_op.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/interact/guizi_text.h"
#include "game/interact/interact_links.h"
#include "game/interact/placement_steps.h"
#include "game/level/new_event_interface.h"
#include "game/save/sql_facade.h"

namespace game {

void putItem_op::describe(engine::Fields& f) {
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
}

void putItem_op::onEnable() {
    baseGuizi::onEnable();
    if (!started_) firstEnable();
}

void putItem_op::firstEnable() {
    started_ = true;
    GetOBJ();
    if (engine::Node* root = node().findChild("itemRoot")) itemRoot = root;
    if (engine::Node* click = node().findChild("click")) click_btn = click;
    if (click_btn)
        NewEventInterface::AddOnEvent(
            click_btn.get(), [this](engine::Node* go) { Click(go); }, "onClick");
    useList.clear();
    for (const std::string& name : splitAt(useItems, ',')) {
        useList.push_back(name);
        if (name.empty() || !itemRoot) continue;
        if (!db().GetPutItemState(name, LevelInGame, sceneInGame)) continue;
        if (engine::Node* picture = itemRoot->findChild(name)) picture->setActive(true);
    }
    if (!CallObj) log().warn("请添加场景 (", node().name(), ")");
}

void putItem_op::Click(engine::Node*) {
    if (isOver) return;
    if (!CallObjName.empty() && !CallObj) log().warn("请添加场景 (", node().name(), ")");
    std::string item = placement::selectedItem(world());
    if (item.empty() || !placement::listed(useList, item)) {
        clickEvent.emit();
        if (noNothingToPutOBJ) noNothingToPutOBJ->setActive(true);
        return;
    }
    if (!GetCanOp()) {
        cantOPEvent.emit();
        return;
    }
    place(item);
}

void putItem_op::place(const std::string& item) {
    playButtonSound(world());
    engine::Node* picture = itemRoot ? itemRoot->findChild(item) : nullptr;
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

bool putItem_op::checkIsOk() {
    return itemRoot && placement::allChildrenShown(*itemRoot);
}

void putItem_op::op11(int, const engine::MessageArg& userdata) {
    if (engine::Node* picture = engine::argNode(userdata)) {
        picture->setActive(true);
        if (animPut) placement::popIn(*picture);
    }
    if (checkIsOk()) completeAfter(animPut ? 0.3f : 0.0f);
}

void putItem_op::completeAfter(float seconds) {
    if (seconds <= 0) {
        onOpen();
        isOver = true;
        return;
    }
    afterSeconds(seconds, [this](int id) { over(id, {}); });
}

void putItem_op::over(int, const engine::MessageArg&) {
    onOpen();
    isOver = true;
}

}  // namespace game
