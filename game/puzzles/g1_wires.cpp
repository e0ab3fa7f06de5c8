/*
 * Joins left and right terminals by two taps, with the wiring held in which nodes are active.
 * Click1() sorts a tap by its parent: a left terminal becomes cur_seleTr, and a right one turns on
 * the matching wire under linkRoot and its taken mark under linkBool. After each new wire solved()
 * reads the wires back. A solved board that GetCanOp() allows calls onOpen() and sets Over, which
 * stops further taps.
 */
#include "game/puzzles/g1_wires.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/core_links.h"
#include "game/puzzles/mini_game_steps.h"

namespace game {

namespace {
// The right terminal each left terminal must be wired to.
constexpr int kAnswer[4] = {2, 3, 1, 4};

engine::Node* childNamed(const engine::NodeRef& root, const std::string& name) {
    return root ? root->findChild(name) : nullptr;
}
}  // namespace

g1_jiedianxian::g1_jiedianxian() {
    onMessage("Click1", [this](const engine::MessageArg& a) { Click1(engine::argNode(a)); });
}

void g1_jiedianxian::onEnable() {
    baseGuizi::onEnable();
    if (!isInit_) setUp();
}

void g1_jiedianxian::setUp() {
    isInit_ = true;
    btnRoot = node().findChild("btn");
    btn2Root = node().findChild("btn2");
    seleRoot = node().findChild("sele");
    linkRoot = node().findChild("link");
    linkBool = node().findChild("linkBool");
    if (!btnRoot || !btn2Root || !seleRoot || !linkRoot || !linkBool)
        log().warn("g1_jiedianxian ", node().name(),
                   ": needs \"btn\", \"btn2\", \"sele\", \"link\" and \"linkBool\"");
    minigame::passTapsThrough(linkRoot.get());
    minigame::passTapsThrough(linkBool.get());
    minigame::passTapsThrough(seleRoot.get());
    reStart = node().findChild("reStart");
    minigame::onTap(reStart.get(), [this](engine::Node* go) { reStartClick(go); });
}

void g1_jiedianxian::Click1(engine::Node* go) {
    // A node without a parent is dropped here, or its null parent would equal the null of a
    // missing root.
    if (Over || !go || !go->parent()) return;
    if (go->parent() == btnRoot.get())
        selectLeft(go);
    else if (go->parent() == btn2Root.get())
        wireRight(go);
}

void g1_jiedianxian::selectLeft(engine::Node* terminal) {
    playButtonSound(world());
    if (cur_seleTr)
        if (engine::Node* mark = childNamed(seleRoot, cur_seleTr->name())) mark->setActive(false);
    cur_seleTr = terminal;
    if (engine::Node* mark = childNamed(seleRoot, terminal->name())) mark->setActive(true);
}

void g1_jiedianxian::dropSelection() {
    if (cur_seleTr)
        if (engine::Node* mark = childNamed(seleRoot, cur_seleTr->name())) mark->setActive(false);
    cur_seleTr = nullptr;
}

engine::Node* g1_jiedianxian::wire(const std::string& left, const std::string& right) const {
    // Wires are found by left name, then right name: left 1 to right 2 is child "2" of child "1"
    // under linkRoot.
    engine::Node* group = childNamed(linkRoot, left);
    return group ? group->findChild(right) : nullptr;
}

void g1_jiedianxian::wireRight(engine::Node* terminal) {
    playButtonSound(world());
    if (!cur_seleTr) return;
    engine::Node* taken = childNamed(linkBool, terminal->name());
    if (taken && taken->activeSelf()) {
        dropSelection();
        return;
    }
    engine::Node* w = wire(cur_seleTr->name(), terminal->name());
    // Both nodes must exist before either is shown; a wire without its taken mark would leave the
    // right terminal free for a second wire.
    if (!w || !taken) {
        log().warn("g1_jiedianxian ", node().name(), ": no wire from ", cur_seleTr->name(), " to ",
                   terminal->name());
        dropSelection();
        return;
    }
    w->setActive(true);
    taken->setActive(true);
    dropSelection();
    if (solved() && GetCanOp()) {
        onOpen();
        Over = true;
    }
}

bool g1_jiedianxian::solved() const {
    for (int left = 1; left <= 4; ++left) {
        engine::Node* group = childNamed(linkRoot, std::to_string(left));
        if (!group) return false;
        // An active wire other than the answer fails the board too: left 1 with wires 2 and 4
        // showing is refused at 4, although 2 is right.
        for (engine::Node* w : group->children())
            if (w->activeSelf() != (w->name() == std::to_string(kAnswer[left - 1]))) return false;
        // The loop above passes a group that has no wire of the answer's name, so its presence is
        // checked here.
        engine::Node* right = group->findChild(std::to_string(kAnswer[left - 1]));
        if (!right || !right->activeSelf()) return false;
    }
    return true;
}

void g1_jiedianxian::reStartClick(engine::Node*) {
    // A solved board keeps its wires: undone, it would look unsolved and take no more taps.
    if (Over) return;
    playButtonSound(world());
    dropSelection();
    if (linkRoot)
        for (engine::Node* group : linkRoot->children())
            minigame::hideChildren(group);
    // The taken marks must go with the wires, or wireRight() would keep refusing those right
    // terminals.
    minigame::hideChildren(linkBool.get());
}

}  // namespace game
