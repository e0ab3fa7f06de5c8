// The rewarded-video button: shown for a while once a video is ready, then hidden for a while.

#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"
#include "game/level/level_links.h"
#include "game/level/ui_manager.h"

namespace game {

namespace {
constexpr float kAppearTime = 0.3f;

void catchTaps(engine::Node& button, bool catches) {
    for (std::size_t i = 0; i < button.componentCount(); ++i)
        if (auto* g = dynamic_cast<engine::Graphic*>(button.component(i)))
            g->raycastTarget = catches;
}
}  // namespace

void uiManager::startVideoCountUp() {
    cancelInvoke(videoStepId_);
    videoCountUp();
    videoStepId_ = invokeRepeating(1, 1, [this] { videoCountUp(); });
}

void uiManager::videoCountUp() {
    if (nowTime != showVideoBtnTime) {
        ++nowTime;
        return;
    }
    if (!rewardVideoReady(world())) return;  // asked again next second
    if (vedio_btn) {
        vedio_btn->setActive(true);
        catchTaps(*vedio_btn, true);
        vedio_btn->setScale({0, 0, 1});
        world().tweens().scale(vedio_btn.get(), 1, kAppearTime);
    }
    cancelInvoke(videoStepId_);
    videoCountDown();
    videoStepId_ = invokeRepeating(1, 1, [this] { videoCountDown(); });
}

void uiManager::videoCountDown() {
    if (nowHideTime != hideVideoBtnTime) {
        ++nowHideTime;
        return;
    }
    resetVideoButton();
}

void uiManager::resetVideoButton() {
    if (vedio_btn && vedio_btn->activeSelf()) {
        // The appear animation backwards, then out of view. A button on its way out takes no
        // more taps: one meant for the room below would otherwise open a video.
        catchTaps(*vedio_btn, false);
        engine::NodeRef button = vedio_btn;
        world().tweens().scale(button.get(), engine::Vec3{0, 0, 1}, kAppearTime);
        invoke(kAppearTime, [button] {
            if (button) button->setActive(false);
        });
    }
    nowTime = 0;
    nowHideTime = 0;
    startVideoCountUp();
}

}  // namespace game
