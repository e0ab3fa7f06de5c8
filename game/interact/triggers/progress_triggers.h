#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// Records the evidence event `itemName` when it starts, shows the evidence-updated notice and
// completes. An event already recorded is not recorded, announced or completed again.
class updataSJ : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    std::string itemName;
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
