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

    engine::Text* tt = nullptr;

  private:
    void typeDots();
};

}  // namespace game
