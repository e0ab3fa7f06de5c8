#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

// Placeholder boot screen: each tap of the button on its node shows the next of `texts` in
// `label`.
class DemoButton : public engine::Component {
  public:
    void describe(engine::Fields& f) override {
        f("label", label);
        f("texts", texts);
    }
    void awake() override;
    void onDestroy() override;

    int taps() const { return taps_; }

    engine::NodeRef label;
    std::vector<std::string> texts;

  private:
    void tapped();
    int listener_ = 0;
    int taps_ = 0;
};

}  // namespace game
