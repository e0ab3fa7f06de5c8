#include "game/interact/triggers/click_by_one_by.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "game/core/core_links.h"
#include "game/interact/guizi_text.h"
#include "game/level/new_event_interface.h"

namespace game {

namespace {
// The digit a button stands for: its name when that is one character "0" ... "9", else -1.
int digitOf(const engine::Node& button) {
    const std::string& name = button.name();
    if (name.size() != 1 || name[0] < '0' || name[0] > '9') return -1;
    return name[0] - '0';
}
}  // namespace

click_by_one_by::click_by_one_by() {
    // Buttons laid out one level deeper send "Click1" to their grandparent (btnClick).
    onMessage("Click1", [this](const engine::MessageArg& a) { Click1(engine::argNode(a)); });
}

void click_by_one_by::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("Answerstr", Answerstr);
    f("index", index);
    f("isOver", isOver);
}

void click_by_one_by::awake() {
    baseGuizi::awake();
    // The digit buttons are direct children, out of reach of btnClick's grandparent message.
    for (char d = '0'; d <= '9'; ++d)
        if (engine::Node* button = node().findChild(std::string(1, d)))
            NewEventInterface::AddOnEvent(
                button, [this](engine::Node* go) { Click1(go); }, "onClick");
}

void click_by_one_by::start() {
    init();
}

void click_by_one_by::init() {
    st.clear();
    index = 0;
    if (Answerstr.empty()) return;
    for (const std::string& part : splitAt(Answerstr, ',')) {
        auto digit = readNumber(part);
        if (!digit) {
            log().warn("click_by_one_by ", node().name(),
                       ": Answerstr is not digits and commas: ", Answerstr);
            st.clear();
            return;
        }
        st.push_back(*digit);
    }
}

void click_by_one_by::onEnable() {
    baseGuizi::onEnable();  // the mini-game set-up: the skip button hides
    resetUnlessSolved();
}

void click_by_one_by::resetUnlessSolved() {
    if (!isOver) index = 0;
}

void click_by_one_by::Click1(engine::Node* button) {
    if (isOver || !button) return;
    pressed(*button);
    playButtonSound(world());
    int digit = digitOf(*button);
    if (digit < 0) return;
    if (!check(digit)) index = 0;
}

bool click_by_one_by::check(int digit) {
    // Without an answer there is nothing to match.
    if (index < 0 || std::size_t(index) >= st.size()) return false;
    if (digit != st[std::size_t(index)]) return false;
    if (std::size_t(index) + 1 < st.size()) {
        ++index;
        return true;
    }
    log().info("11");
    if (GetCanOp()) {
        isOver = true;
        onOpen();
    }
    return false;
}

void click_by_one_by_move::onEnable() {
    resetUnlessSolved();
}

void click_by_one_by_move::pressed(engine::Node& button) {
    engine::NodeRef moved(&button);
    auto& tweens = world().tweens();
    tweens.kill(&button);
    tweens.moveY(&button, kUpY, kMoveSeconds).onComplete([moved, w = &world()] {
        if (moved) w->tweens().moveY(moved.get(), kDownY, kMoveSeconds);
    });
}

}  // namespace game
