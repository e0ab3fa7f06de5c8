/*
 * Makes the untried buttons of the current room sparkle briefly. cueRoom() remembers the room and
 * its test for used buttons, cueAgain() starts a delayed run on the latest TapCue, and sparkle()
 * puts a copy of the spark template on room buttons that were neither tapped nor used. Room, test
 * and tapped set live in per-world state, so they do not depend on one TapCue object. A run ends
 * early when the room leaves view or the component is disabled.
 */
#include "game/level/tap_cue.h"

#include <set>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "game/core/game_prefs.h"
#include "game/core/panel_manager.h"

namespace game {

namespace {
constexpr const char* kPref = "tapCue";
constexpr const char* kReturnButton = "btn_9";
// One run is 0.5 s wait, 0.35 s fade in, 0.9 s hold and 0.5 s fade out, 2.25 s in all.
constexpr float kAfterFade = 0.5f, kFadeIn = 0.35f, kHold = 0.9f, kFadeOut = 0.5f;
constexpr float kAlpha = 0.55f;

struct TapCueStatics {
    engine::Ref<TapCue> instance;
    engine::NodeRef room;
    TapCue::IsUsed used;
    std::set<std::string> tapped;  // "room/button"
};

TapCueStatics& statics(engine::World& world) {
    return world.classState<TapCueStatics>();
}

// btn_4 in a room named "scene3" gives "scene3/btn_4"; the room is part of the key because button
// names repeat from room to room.
std::string keyOf(const engine::Node& button) {
    const engine::Node* room = button.parent();
    return (room ? room->name() : std::string()) + "/" + button.name();
}

bool catchesTaps(const engine::Node& n) {
    for (std::size_t i = 0; i < n.componentCount(); ++i)
        if (auto* g = dynamic_cast<const engine::Graphic*>(n.component(i)); g && g->raycastTarget)
            return true;
    return false;
}

// A dialogue, a question or a close-up over the room: sparkles would show through it.
bool coveredByALaterPanel(const engine::Node& room) {
    const engine::Node* page = room.parent();
    if (!page) return false;
    bool after = false;
    // Only siblings after the room count, and only active ones: an earlier sibling does not cover
    // it.
    for (const engine::Node* sibling : page->children()) {
        if (after && sibling->activeSelf()) return true;
        if (sibling == &room) after = true;
    }
    return false;
}

bool isRoomButton(const engine::Node& n) {
    return n.name().starts_with("btn_") && n.name() != kReturnButton && n.activeInHierarchy() &&
           catchesTaps(n);
}
}  // namespace

void TapCue::awake() {
    statics(world()).instance = this;
    spark_ = node().find("spark");
    if (!spark_) log().warn("TapCue ", node().path(), " has no spark");
}

// The room goes out of view when a close-up or another room opens over it or replaces it: its
// sparkles would float over the new panel.
void TapCue::update(float) {
    // This also cancels a run still waiting for its delay, so it does not start when the room
    // comes back.
    if (!roomInView()) clearSparks();
}

bool TapCue::roomInView() {
    TapCueStatics& s = statics(world());
    engine::Node* room = s.room.get();
    return room && room->activeInHierarchy() &&
           room->parent() == PanelManager::GetInstance(world()).currentPageRoot() &&
           !coveredByALaterPanel(*room);
}

void TapCue::onDisable() {
    clearSparks();
}

void TapCue::cueRoom(engine::World& world, engine::Node& room, IsUsed used, bool onEntry) {
    TapCueStatics& s = statics(world);
    // Coming back to the same room, as after a close-up, does not repeat the cue; a call with
    // onEntry false does.
    if (onEntry && s.room.get() == &room) return;
    s.room = &room;
    s.used = std::move(used);
    cueAgain(world);
}

void TapCue::cueAgain(engine::World& world) {
    TapCueStatics& s = statics(world);
    TapCue* cue = s.instance.get();
    if (!cue || !s.room || gamePrefs(world).getInt(kPref, 1) == 0) return;
    // Stops the previous run first, so two sets of timers and sparks never overlap.
    cue->clearSparks();
    cue->later(kAfterFade, [cue] { cue->sparkle(); });
}

void TapCue::noteTapped(engine::World& world, const engine::Node& button) {
    statics(world).tapped.insert(keyOf(button));
}

bool TapCue::tapped(engine::World& world, const engine::Node& button) {
    return statics(world).tapped.count(keyOf(button)) > 0;
}

void TapCue::sparkle() {
    TapCueStatics& s = statics(world());
    engine::Node* room = s.room.get();
    if (!spark_ || !roomInView()) return;
    for (engine::Node* button : room->children()) {
        if (!isRoomButton(*button) || tapped(world(), *button) || (s.used && s.used(*button)))
            continue;
        engine::Node* spark = world().instantiate(*spark_, &node());
        spark->setName(button->name());
        spark->setWorldPosition(button->worldPosition());
        spark->setActive(true);
        if (auto* image = spark->get<engine::Image>()) {
            // A spark sits on its button and must not take the button's tap.
            image->raycastTarget = false;
            image->color.a = 0;
        }
        world().tweens().fade(spark, kAlpha, kFadeIn);
    }
    later(kFadeIn + kHold, [this] {
        for (engine::Node* spark : sparks())
            world().tweens().fade(spark, 0, kFadeOut);
        later(kFadeOut, [this] { clearSparks(); });
    });
}

// Returns a separate list without the template, so clearSparks() can destroy children while going
// through it.
std::vector<engine::Node*> TapCue::sparks() {
    std::vector<engine::Node*> found;
    for (engine::Node* child : node().children())
        if (child != spark_.get()) found.push_back(child);
    return found;
}

void TapCue::later(float delay, std::function<void()> fn) {
    pending_.push_back(invoke(delay, std::move(fn)));
}

void TapCue::clearSparks() {
    // Ids stay in pending_ after firing, so some of those cancelled here may already have run.
    for (int id : pending_)
        cancelInvoke(id);
    pending_.clear();
    for (engine::Node* spark : sparks())
        world().destroyImmediate(spark);
}

}  // namespace game
