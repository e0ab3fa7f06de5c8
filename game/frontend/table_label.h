#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace game {

// A fixed label whose words come from the miscellaneous-text table: when it starts, the Text of
// its own object shows the text `textId` in the current language. The text written in the
// content stays when the table has none (the lookup reports the missing id).
class tableLabel : public engine::Component {
  public:
    void describe(engine::Fields& f) override { f("textId", textId); }
    void start() override;

    std::int32_t textId = 0;
};

}  // namespace game
