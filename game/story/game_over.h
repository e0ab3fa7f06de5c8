#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

// The end of the game: marks it finished, blacks the screen out and shows the ending.
class gameOver : public engine::Component {
  public:
    void awake() override;
};

// The ending screen: the culprit of every complete evidence page fades in. Its "home" button,
// when the template has one, goes back to the home screen.
class gameOverShow : public engine::Component {
  public:
    void awake() override;

    engine::NodeRef root;  // "player": the pictures "1" to "7"
};

}  // namespace game
