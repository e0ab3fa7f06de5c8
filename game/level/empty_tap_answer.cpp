/*
 * Answers taps that land on a panel below this node but on nothing that handles them. A tap is
 * first traced to its panel, then dropped if a dialogue, a loaded panel or a fade is in the way;
 * what remains plays the sound, and a room also gets the bubble. One bubble object is reused
 * through `shown`: hiding only deactivates it, and a timer or the per-frame check does the hiding.
 */
#include "game/level/empty_tap_answer.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/level/scene_panel_common.h"

namespace game {

namespace {

// The name the panel loader gives every overlay it opens under the page root.
constexpr const char* kLoadedPanel = "PanelManager";
constexpr const char* kBubbleName = "thoughtBubble";  // not "(Clone)": scripts name it
constexpr float kAbove = 80;  // the bubble floats over the finger, not under it
constexpr float kPopSeconds = 0.2f;

// Pieces that are not wholly a number are dropped: "9000,,x1,9001" gives 9000 and 9001, and a
// space before a number also drops it. After the last piece `from` is size + 1, which ends the
// loop.
std::vector<int> idList(const std::string& list) {
    std::vector<int> ids;
    std::size_t from = 0;
    while (from <= list.size()) {
        std::size_t comma = std::min(list.find(',', from), list.size());
        int id = 0;
        auto [end, err] = std::from_chars(list.data() + from, list.data() + comma, id);
        if (err == std::errc() && end == list.data() + comma) ids.push_back(id);
        from = comma + 1;
    }
    return ids;
}

bool fadingIn(engine::Node& room) {
    engine::Node* mask = room.findChild("mask");
    return mask && mask->activeSelf();
}

}  // namespace

void emptyTapAnswer::describe(engine::Fields& f) {
    f("bubble", bubble);
    f("textIds", textIds);
    f("sound", sound);
    f("showSeconds", showSeconds);
}

// Climbs from the tapped node until the parent is this node; a tap on the page root itself
// therefore gives null.
engine::Node* emptyTapAnswer::panelOf(engine::Node* hit) const {
    for (engine::Node* n = hit; n; n = n->parent())
        if (n->parent() == &node()) return n;
    return nullptr;
}

bool emptyTapAnswer::somethingElseIsOn() const {
    const auto& core = GameManager::statics(world());
    if (core.talkPanelOBJ || core.SelePanelOBJ) return true;
    for (engine::Node* child : node().children())
        if (child->activeSelf() && child->name() == kLoadedPanel) return true;
    return false;
}

void emptyTapAnswer::onPointer(const engine::PointerEvent& event) {
    engine::Node* panel = panelOf(event.hit);
    if (!panel || somethingElseIsOn()) return;
    // A close-up has no scenePanel_common: it skips the fade test and gets the sound without a
    // bubble.
    scenePanel_common* room = panel->get<scenePanel_common>();
    if (room && fadingIn(*panel)) return;
    playSoundEffect(world(), sound);
    if (room) think(*panel, event.position);
}

void emptyTapAnswer::think(engine::Node& room, engine::Vec2 at) {
    std::vector<int> ids = idList(textIds);
    if (ids.empty()) return;
    engine::Node* b = shown.get();
    // A bubble left in another room is destroyed and a new one is built under this room.
    if (b && b->parent() != &room) {
        world().destroyImmediate(b);
        b = nullptr;
    }
    if (!b) b = world().instantiate(bubble, &room);
    if (!b) {
        log().warn("emptyTapAnswer: no bubble template ", bubble);
        return;
    }
    b->setName(kBubbleName);
    shown = b;
    b->setParent(&room, true);  // last, over everything else in the room
    b->setActive(true);

    engine::Vec2 local = room.toLocalPoint(at);
    // Keeps the whole bubble inside the room: with a room 1000 wide and a bubble 200 wide, half.x
    // is 400, so a tap at x 450 puts it at 400.
    engine::Vec2 half{room.size().x / 2 - b->size().x / 2, room.size().y / 2 - b->size().y / 2};
    b->setPosition(std::clamp(local.x, -half.x, half.x),
                   std::clamp(local.y + kAbove, -half.y, half.y));

    // Five ids give indexes 0 to 4 and then 0 again; the count carries on between bubbles. The
    // empty list returned above, so the modulo never divides by zero.
    int id = ids[std::size_t(nextLine_++ % int(ids.size()))];
    if (engine::Node* line = b->find("text"))
        if (auto* text = line->get<engine::Text>()) text->setText(miscText(world(), id));

    b->setScale({0, 0, 1});
    world().tweens().scale(b, 1.0f, kPopSeconds).ease(engine::Ease::OutBack);
    // Without this the previous tap's timer would hide the new line early: a second tap after 1
    // second moves the hiding from 1.8 to 2.8 seconds.
    cancelInvoke(hideCall_);
    hideCall_ = invoke(showSeconds, [this] { hideBubble(); });
}

void emptyTapAnswer::update(float) {
    // A dialogue or a panel that opens over the room, or a close-up in its place, takes the
    // thought away with it.
    if (shown && shown->activeSelf() && (!shown->activeInHierarchy() || somethingElseIsOn()))
        hideBubble();
}

void emptyTapAnswer::hideBubble() {
    if (engine::Node* b = shown.get()) b->setActive(false);
    cancelInvoke(hideCall_);
    hideCall_ = 0;
}

}  // namespace game
