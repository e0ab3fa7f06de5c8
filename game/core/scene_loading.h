#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

inline constexpr const char* kLoadingScene = "loading";
inline constexpr const char* kPassLoadingScene = "Passloading";
inline constexpr const char* kHomeScene = "home";
inline constexpr const char* kGameScene = "gameScene";

// The loading scene's rule: home for no playable case (the home marker included), else the game.
std::string sceneAfterLoading(int curLevel, int maxLevel);

// The start trigger: the home marker, then the loading scene.
class toStartScene : public engine::Component {
  public:
    void start() override;
};

// The loading scene's loader: one second, then the scene the rule picks.
class SceneLoadManager : public engine::Component {
  public:
    SceneLoadManager();
    void start() override;
    void onLoadeOver() { changeScene(); }
    // Only the sign of the current case counts here: above 0 the game, below 0 home.
    void changeScene();
};

// Both loaders take the message "onLoadeOver" from their scene's content.

// A loader that frees unused resources and changes scene only when its content says so.
class SceneLoadManager2 : public engine::Component {
  public:
    SceneLoadManager2();
    void start() override;
    void onLoadeOver() { changeScene(); }
    void changeScene();
};

}  // namespace game
