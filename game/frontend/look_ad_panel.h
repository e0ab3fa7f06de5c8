#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/frontend/frontend_ui.h"

namespace game {

// A prompt offering 3 gold for a rewarded video.
class lookAdPanel : public engine::Component {
  public:
    static constexpr int kVideoGold = 3;

    void describe(engine::Fields& f) override {
        f("close", close);
        f("ok", ok);
        f("cencel", cencel);
        texts.describe(f);
    }
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void Click(engine::Node* button);

    engine::NodeRef close, ok, cencel, root;
    frontend::TableLabels texts;

  private:
    bool closing_ = false;
};

// A prompt to rate the game or watch a video; each of the two is offered until used once.
class LookVedioPanel : public engine::Component {
  public:
    void describe(engine::Fields& f) override { f("textIds", textIds); }
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onClick(engine::Node* button);

    engine::NodeRef vedio_btn, pj_btn, close_btn1, root, TitleText, contentText, contentText1,
        contentText2;
    // Title, the three contents, the video label and the rating label.
    std::vector<int> textIds{1, 2, 3, 4, 5, 6};

  private:
    bool closing_ = false;
};

// The wheel button's label in the device language.
class WheelSurfMutiLanguage : public engine::Component {
  public:
    void start() override;
    engine::NodeRef text_WheelSurf;
};

}  // namespace game
