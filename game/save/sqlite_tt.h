#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/save/progress_database.h"
#include "game/save/sql_facade.h"

namespace engine {
class World;
}

namespace game {

// Owns the progress database connection for the whole run. It opens the database as soon as it is
// created; its object survives scene loads. Everything one frame writes (a tap, the completion it
// earns, a timer's step) is one transaction, committed when the frame is over: a process killed
// mid-frame keeps all of that frame's rows or none.
class SQLiteTT : public engine::Component {
  public:
    static SQLiteTT* Instance(engine::World& world);

    void awake() override;
    void start() override;
    void onDestroy() override;

    ProgressDatabase& database() { return database_; }
    bool DebugMode = false;

  private:
    void commitFrame();

    ProgressDatabase database_;
    int frameListener_ = 0;
};

// Creates the database component on first use: a scene object "SQL" carrying SQLiteTT.
struct ad_SQL {
    static SQLiteTT& GetInstance(engine::World& world);
};

// The facade the game calls; one per scene, holding nothing but the way to the database.
class SQLManager : public engine::Component {
  public:
    static SQLManager& GetInstance(engine::World& world);
    // Every operation of the facade, on the live database (opened on demand).
    SqlFacade& db();

  private:
    std::unique_ptr<SqlFacade> facade_;
    engine::Ref<SQLiteTT> boundTo_;
};

}  // namespace game
