#pragma once

// What the scene and container panels need from the level scene manager, which is built
// elsewhere. Each is one free function so that connecting the real manager changes only
// panel_links.cpp.

#include <string>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

// The global-object registry: a later registration under the same name replaces the earlier one.
void registerLevelObject(engine::World& world, const std::string& name, engine::Node& object);
// Null when the name was never registered or its object is gone.
engine::Node* findLevelObject(engine::World& world, const std::string& name);

// Shows a panel of the current case ("game" + case + "/scene/" + name) on top of the stack.
engine::Node* showLevelPanelOnTop(engine::World& world, const std::string& panelName,
                                  bool hideLastPanel, bool autoDestroy);
// Closes the top panel and shows the one below again.
void backToLastPanel(engine::World& world, bool showInit, bool dele);

}  // namespace game
