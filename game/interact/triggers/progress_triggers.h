#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// Records the evidence event `itemName` when it is first shown, shows the evidence-updated notice
// and completes. It acts in the frame it is shown rather than at its first update, so a clue shown
// by a completion that closes its panel at once (the note board going back) is still recorded. An
// event already recorded is not recorded, announced or completed again.
class updataSJ : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void onEnable() override;

    std::string itemName;

  private:
    bool shown_ = false;
};

// Shows `openItem` exactly when the choice flag "valueKey" + `theKey` is set.
class OpenHeidOBJ : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void onEnable() override;

    std::int32_t theKey = 0;
    engine::NodeRef openItem;
};

// Shows each direct child exactly when the event named like it is recorded.
class initEventno : public engine::Component {
  public:
    void onEnable() override;
};

// Shows its first child exactly when the container "level,scene,index" of `checkinfo` is
// finished ("1,13,13" when empty).
class showIcon : public engine::Component {
  public:
    static constexpr const char* kDefaultCheck = "1,13,13";

    void describe(engine::Fields& f) override;
    void onEnable() override;

    std::string checkinfo;
};

}  // namespace game
