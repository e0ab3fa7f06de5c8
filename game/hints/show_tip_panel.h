#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "game/hints/tip_banner.h"

namespace game {

// The fixed tip banner ("Prefabs/public/tipPanel"): a tip from the tip table for 2 s, then a
// fade, then the panel is gone.
class showTipPanel : public engine::Component {
  public:
    void awake() override;

    void showTalk(std::int32_t talkID);
    void init();
    void over(int timerId, const engine::MessageArg& obj);

    TipBanner banner;
    std::int32_t talkID = 0;
    std::string talkinfo;

    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kFadeSeconds = 0.5f;

  private:
    bool fading_ = false;
};

}  // namespace game
