#pragma once

#include <algorithm>

namespace game::Ads {

// Interstitial pacing, from the game's advert settings. The settings file names the fields by
// the Chinese descriptions of their roles.
struct AdsSettings {
    bool controlInterstitials = false;  // 控制插页显示
    float startFreeTime = 0;            // 游戏开始后_不接收插页的时间 (seconds)
    int skipCount = 0;  // 游戏开始后_插页开始接收后_跳过几次本该显示的插页
    float showInterval = 0;  // 第一次显示插页后_插页显示最小间隔 (seconds)

    bool UseInterstitialMessage() const { return controlInterstitials; }
    float InterstitialMessage_StartGameFreeTime() const { return std::max(startFreeTime, 0.0f); }
    int InterstitialMessage_SkipCount() const { return std::max(skipCount, 0); }
    float InterstitialMessage_ShowInterval() const { return std::max(showInterval, 0.0f); }
};

}  // namespace game::Ads
