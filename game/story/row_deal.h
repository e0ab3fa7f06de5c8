#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

// Deals ten copies of its "pfb" template in a row from "pos"; without hasActions they then
// gather at the world origin.
class test : public engine::Component {
  public:
    static constexpr int kCopies = 10;

    void describe(engine::Fields& f) override;
    void awake() override;

    engine::NodeRef startPos, pfb;
    float weight = 0;
    bool hasActions = false;
};

}  // namespace game
