#include "game/core/core_links.h"

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace game {

namespace {
constexpr float kEffectVolume = 0.6f;
}

// Until the timer service is connected, timers are delayed calls of their owner, which the game
// core keeps alive for the whole run.
int startGameTimer(engine::Component& owner, float start, float interval, TimerFn fn) {
    auto id = std::make_shared<int>(0);
    auto call = [id, fn = std::move(fn)] { fn(*id); };
    *id = interval > 0 ? owner.invokeRepeating(start, interval, call) : owner.invoke(start, call);
    return *id;
}

void cancelGameTimer(engine::Component& owner, int timerId) {
    if (timerId != 0) owner.cancelInvoke(timerId);
}

void playSoundEffect(engine::World& world, const std::string& clip) {
    if (!world.audio() || !world.resources().exists(clip, {".wav", ".ogg"})) return;
    if (auto file = world.resources().audio(clip)) world.audio()->play(*file, false, kEffectVolume);
}

void playButtonSound(engine::World& world) {
    playSoundEffect(world, "music/btnCommon");
}

void addClickMessage(engine::Node& watched, engine::Node& receiver, const std::string& message) {
    auto* button = watched.get<engine::Button>();
    if (!button) {
        watched.world().log().warn("no button on '", watched.path(), "' to send '", message,
                                   "' from");
        return;
    }
    button->onClick.clear();
    button->onClick.add([w = engine::NodeRef(&watched), r = engine::NodeRef(&receiver), message] {
        if (w && r) r->sendMessage(message, w.get());
    });
}

bool levelSceneManagerExists(engine::World&) {
    return false;
}

engine::Node* findGlobalObject(engine::World&, const std::string&) {
    return nullptr;
}

void showLevelPanel(engine::World& world, const std::string& panelName, bool, bool) {
    world.log().info("no level scene manager to show ", panelName);
}

bool caseSelectionPanelExists(engine::World&) {
    return false;
}

void refreshHomeGold(engine::World&) {}

void showGoldPopup(engine::World&) {}

void startTalk(engine::Node&, int, std::function<void()>) {}

void closeTalk(engine::Node&) {}

void startChoice(engine::Node&, int, std::function<void(int)>) {}

void startTip(engine::Node&, int) {}

void startTimedTip(engine::Node&, int, float, std::function<void()>) {}

void startInAd(engine::Node&, int, std::function<void()>) {}

}  // namespace game
