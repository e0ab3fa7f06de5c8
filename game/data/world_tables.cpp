/*
 * Keeps one GameTables per world in the world's class state and fills it from the world's
 * resources. Loading goes through worldTables, which builds the set on demand, so no earlier
 * set-up call is needed.
 */
#include "game/data/world_tables.h"

#include <memory>

#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace game {

namespace {
struct TablesHolder {
    std::unique_ptr<GameTables> tables;
};
}  // namespace

SystemLanguage currentLanguage(const engine::World& world) {
    const engine::Platform* p = world.platform();
    return languageFromLocale(p ? p->systemLanguage() : "en");
}

GameTables& worldTables(engine::World& world) {
    auto& holder = world.classState<TablesHolder>();
    if (!holder.tables) {
        engine::World* w = &world;
        // The language goes in as a function, not a value, so the tables can ask for the current
        // one later.
        holder.tables =
            std::make_unique<GameTables>(world.log(), [w] { return currentLanguage(*w); });
    }
    return *holder.tables;
}

void loadWorldTable(engine::World& world, TableId id) {
    auto& resources = world.resources();
    worldTables(world).loadTable(
        id, [&resources](const std::string& path) { return resources.text(path); });
}

void reloadWorldTables(engine::World& world) {
    // Drops the whole set, so a reference obtained from worldTables before this call dangles
    // afterwards.
    world.classState<TablesHolder>().tables.reset();
    for (TableId id : kAllTables)
        loadWorldTable(world, id);
}

}  // namespace game
