#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/hints/tip_banner.h"

namespace game {

using OverCallback = std::function<void()>;

// The timed tip banner ("Prefabs/public/tipPanel_new"): a tip for as long as its caller asks,
// then a fade; its callback runs once, when it has faded or when a newer tip displaces it.
class showTipPanel_new : public engine::Component {
  public:
    void awake() override;
    void onDestroy() override;

    void showTalk(std::int32_t talkID, float showTime, OverCallback cb);
    void init();
    void over(int timerId, const engine::MessageArg& obj);

    TipBanner banner;
    std::int32_t talkID = 0;
    std::string talkinfo;
    OverCallback callB;
    std::int32_t timeID = 0;

    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 1.0f;

  private:
    bool fading_ = false;
};

}  // namespace game
