/*
 * Toggles a lamp for each key tap and tests the board after every toggle. The answers are split
 * into st and st1 once, on the first onEnable(), and matches() compares those lists with the lamps
 * active under LightRoot. When one list matches and GetCanOp() holds, onOpen() runs and isPass
 * makes Click1() ignore later taps.
 */
#include "game/puzzles/lamps_keyed_board.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/interact/guizi_text.h"
#include "game/puzzles/mini_game_steps.h"

namespace game {

change_color_g5::change_color_g5() {
    onMessage("Click1", [this](const engine::MessageArg& a) { Click1(engine::argNode(a)); });
}

void change_color_g5::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("Answerstr", Answerstr);
    f("Answerstr1", Answerstr1);
}

void change_color_g5::onEnable() {
    baseGuizi::onEnable();
    if (!isSetUp_) setUp();
}

void change_color_g5::setUp() {
    isSetUp_ = true;
    LightRoot = node().findChild("dianLiangRoot");
    if (!LightRoot) log().warn("change_color_g5 ", node().name(), ": no \"dianLiangRoot\"");
    minigame::passTapsThrough(LightRoot.get());
    st = splitAt(Answerstr, ',');
    if (!Answerstr1.empty()) st1 = splitAt(Answerstr1, ',');
}

void change_color_g5::Click1(engine::Node* go) {
    if (isPass || !go) return;
    engine::Node* lamp = LightRoot ? LightRoot->findChild(go->name()) : nullptr;
    if (!lamp) {
        log().warn("change_color_g5 ", node().name(), ": key ", go->name(), " has no lamp");
        return;
    }
    playButtonSound(world());
    lamp->setActive(!lamp->activeSelf());
    // An unset Answerstr1 is left out because an empty st1 would match a board with no lamp lit.
    bool solved = matches(st) || (!Answerstr1.empty() && matches(st1));
    if (solved && GetCanOp()) {
        log().info("change_color_g5 ", node().name(), ": solved");
        onOpen();
        isPass = true;
    }
}

bool change_color_g5::matches(const std::vector<std::string>& answer) const {
    if (!LightRoot) return false;
    auto listed = [&answer](const std::string& name) {
        return std::find(answer.begin(), answer.end(), name) != answer.end();
    };
    // With the answer 1,3 this loop refuses 1, 3 and 4 lit, at lamp 4; the next loop refuses 1
    // alone, at name 3. Order and repeats in the list make no difference.
    for (engine::Node* lamp : LightRoot->children())
        if (lamp->activeSelf() && !listed(lamp->name())) return false;
    for (const std::string& name : answer) {
        engine::Node* lamp = LightRoot->findChild(name);
        if (!lamp || !lamp->activeSelf()) return false;
    }
    return true;
}

}  // namespace game
