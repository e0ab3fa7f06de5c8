#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/frontend/frontend_ui.h"

namespace engine {
class World;
}

namespace game {

class LevelPanel;

struct LevelPanelStatics {
    engine::Ref<LevelPanel> instance;
};

// The case grid: any case directly, and the clearing of a finished case's data.
class LevelPanel : public engine::Component {
  public:
    static constexpr int kClearPrice = 20;
    static constexpr int kNoGoldTip = 8;

    static LevelPanel* instance(engine::World& world);

    void describe(engine::Fields& f) override {
        texts.describe(f);
        f("text2", text2);
        f("text3", text3);
        f("hintId", hintId);
    }
    void start() override;

    void init();
    void Unlock() { init(); }
    void updataGold();
    void showReturn();
    void Click(engine::Node* button);
    void Click1(engine::Node* button);
    void buyClearData();
    void destory();

    engine::NodeRef root, return_btn, tidhi, goldText, text2, text3;
    std::array<engine::NodeRef, 7> level_btns;
    std::array<engine::NodeRef, 6> clearData_btns;
    int reDataLevel = 0;
    int hintId = 1;

    frontend::TableLabels texts;

  private:
    int clearCase_ = 0;  // the case of the clear button pressed last
};

}  // namespace game
