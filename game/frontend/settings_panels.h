#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/frontend/frontend_ui.h"

namespace game {

// The in-game settings menu: every button closes it after its action.
class setingPanel : public engine::Component {
  public:
    static constexpr int kVideoGold = 3;

    void describe(engine::Fields& f) override { texts.describe(f); }
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void Click(engine::Node* button);
    static void getGold3(engine::World& world);

    engine::NodeRef root, freeTip, pjBtn, voiceBtn, returnBtn, goHomeBtn;
    frontend::TableLabels texts;
};

// Music and effect volumes.
class voicePanel : public engine::Component {
  public:
    void describe(engine::Fields& f) override { texts.describe(f); }
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void Click(engine::Node* button);

    engine::NodeRef root, close_btn1, slider_mainVoice, effect_voice;
    frontend::TableLabels texts;

  private:
    bool closing_ = false;
};

// The about panel of the home screen.
class aboutPanel : public engine::Component {
  public:
    void describe(engine::Fields& f) override { texts.describe(f); }
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void Click(engine::Node* button);

    engine::NodeRef root, close_btn, gotoFSBOOK;
    frontend::TableLabels texts;

  private:
    bool closing_ = false;
};

// The rating prompt, in the device language.
class PJPanel : public engine::Component {
  public:
    void describe(engine::Fields& f) override {
        f("tex1", tex1);
        f("tex2", tex2);
        f("btnText1", btnText1);
        f("btnText2", btnText2);
    }
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void Click(engine::Node* button);
    void changeText();

    engine::NodeRef jujue_btn, pj_btn, close_btn, tex1, tex2, btnText1, btnText2;
};

// Shown when the device has no network; its only button quits.
class noNetPanel : public engine::Component {
  public:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void Click(engine::Node* button);

    engine::NodeRef root, closeGame_btn;
};

// A notice that goes by itself after 3 s.
class updatasj : public engine::Component {
  public:
    void describe(engine::Fields& f) override { texts.describe(f); }
    void start() override;
    frontend::TableLabels texts;
};

}  // namespace game
