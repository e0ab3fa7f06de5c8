/*
 * Keeps one database component per world and hands out the facade that works on it. A batch is
 * open from awake() on: each frameDone signal ends it and begins the next, so rows written between
 * two signals belong together. SQLManager::db() looks up the live component, has it created when
 * there is none, and builds its facade again when that component has changed.
 */
#include "game/save/sqlite_tt.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/case_numbers.h"

namespace game {

namespace {
struct Instances {
    engine::Ref<SQLiteTT> database;
    engine::Ref<SQLManager> manager;
};
Instances& instances(engine::World& w) {
    return w.classState<Instances>();
}
}  // namespace

SQLiteTT* SQLiteTT::Instance(engine::World& world) {
    return instances(world).database.get();
}

void SQLiteTT::awake() {
    instances(world()).database = this;
    database_.setDebugMode(DebugMode);
    const engine::Platform* p = world().platform();
    database_.open(DebugMode || !p ? std::string() : p->dataDir(), log());
    database_.beginBatch();
    frameListener_ = world().frameDone.add([this] { commitFrame(); });
}

void SQLiteTT::commitFrame() {
    database_.endBatch();
    database_.beginBatch();
}

void SQLiteTT::start() {
    world().dontDestroyOnLoad(&node());
}

void SQLiteTT::onDestroy() {
    // The listener calls into this object, so it is taken off before the object goes away.
    world().frameDone.remove(frameListener_);
    database_.close();
}

SQLiteTT& ad_SQL::GetInstance(engine::World& world) {
    if (SQLiteTT* live = SQLiteTT::Instance(world)) return *live;
    return *world.createNode("SQL")->add<SQLiteTT>();
}

SQLManager& SQLManager::GetInstance(engine::World& world) {
    auto& inst = instances(world);
    if (!inst.manager) inst.manager = world.createNode("SQLManager")->add<SQLManager>();
    return *inst.manager;
}

SqlFacade& SQLManager::db() {
    SQLiteTT& sql = ad_SQL::GetInstance(world());
    if (!facade_ || boundTo_.get() != &sql) {
        engine::World* w = &world();
        // The current case is asked for through the world at each use, so a change of case needs
        // no new facade.
        facade_ =
            std::make_unique<SqlFacade>(sql.database(), log(), [w] { return currentCase(*w); });
        boundTo_ = &sql;
    }
    return *facade_;
}

}  // namespace game
