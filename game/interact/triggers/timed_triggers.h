#pragma once

#include <string>

#include "game/interact/base_guizi.h"

namespace game {

// Death: each time it is enabled the game core plays the death sequence, then the container
// completes when its condition holds.
class deadOP : public baseGuizi {
  public:
    void onEnable() override;
};

// Completes `time` seconds after each enabling, when its condition holds then; `hasVoide` plays
// "music/" + `voideName` at once. Disabling cancels the wait, so an enabling completes at most
// once.
class playani : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void callbc(int timerId);

    float time = 0;
    bool hasVoide = false;
    std::string voideName;

  protected:
    void startWaiting();
    virtual bool readyToComplete() { return GetCanOp(); }
    int timerId_ = 0;
};

// The same wait without the enable step and without the condition: it only finds its call object.
class playani_awake : public playani {
  public:
    void onEnable() override;

  protected:
    bool readyToComplete() override { return true; }
};

// Shows the scene panel `sceneName` 0.1 s after each enabling and marks the container opened.
class loadScene : public baseGuizi {
  public:
    static constexpr float kDelay = 0.1f;

    void describe(engine::Fields& f) override;
    void onEnable() override;

    std::string sceneName;
};

// Completes as soon as it is enabled with its condition holding.
class OverScene : public baseGuizi {
  public:
    void onEnable() override;
};

}  // namespace game
