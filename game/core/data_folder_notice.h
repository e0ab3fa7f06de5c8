#pragma once

namespace engine {
class World;
}

namespace game {

// When the data folder cannot take saves, tells the player so in a message box that names the
// folder and stays over every scene until it is closed. Nothing when the folder is usable.
void showDataFolderNotice(engine::World& world);

}  // namespace game
