#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

// Dots typed one after the other into the loading screen's text, over and over.
class loadingText : public engine::Component {
  public:
    void start() override;
    void update(float dt) override;

    engine::Text* tt = nullptr;

  private:
    void restart();
    float elapsed_ = 0;
};

}  // namespace game
