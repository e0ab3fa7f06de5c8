#pragma once

// What the scene and container panels need from the level scene manager of the game scene, one
// free function each, so that they also work (or say why not) where no game scene is loaded.

#include <string>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

// The level scene manager's global-object registry; without a manager nothing is registered.
void registerLevelObject(engine::World& world, const std::string& name, engine::Node& object);
// Null when the name was never registered or its object is gone.
engine::Node* findLevelObject(engine::World& world, const std::string& name);

// Shows a panel of the current case ("game" + case + "/scene/" + name) on top of the stack.
engine::Node* showLevelPanelOnTop(engine::World& world, const std::string& panelName,
                                  bool hideLastPanel, bool autoDestroy);
// Closes the top panel and shows the one below again.
void backToLastPanel(engine::World& world, bool showInit, bool dele);

}  // namespace game
