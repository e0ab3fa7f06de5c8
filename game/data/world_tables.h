#pragma once

#include "game/data/game_tables.h"
#include "game/data/language.h"

namespace engine {
class World;
}

namespace game {

// The device's system language now (read afresh on every call).
SystemLanguage currentLanguage(const engine::World& world);

// The world's six table indexes: built on first use, filled by the reader components, kept for
// the whole run.
GameTables& worldTables(engine::World& world);

// Loads one table through the world's resources if its index is still empty.
void loadWorldTable(engine::World& world, TableId id);

// Reads every table again (their files changed while the game runs).
void reloadWorldTables(engine::World& world);

}  // namespace game
