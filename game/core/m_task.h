#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {
class World;
}

namespace game {

// A unit of work run on every fixed tick. Started tasks sit in a run list in start order and in a
// map by id; both belong to the world, so each world hands out its own ids from 1.
//
// Make tasks with std::make_shared: a started task is kept alive by the run list, and the walk
// keeps the task it is running (and the next one) alive while a callback removes them.
class mTask : public std::enable_shared_from_this<mTask> {
  public:
    explicit mTask(engine::World& world) : world_(world) {}
    virtual ~mTask() = default;
    mTask(const mTask&) = delete;
    mTask& operator=(const mTask&) = delete;

    virtual void onUpdate() {}
    virtual void onStart() {}
    virtual void onStop() {}

    // Takes a new id, joins the run list, then onStart. Returns the id (0 when the task is not
    // owned by a shared_ptr and so cannot be kept).
    std::int32_t start();
    // Leaves the run list, then onStop.
    void stop();

    std::int32_t id() const { return _id; }
    bool running() const { return linked_; }

    static std::int32_t NewID(engine::World& world);
    static void add(engine::World& world, const std::shared_ptr<mTask>& task);
    static void remove(engine::World& world, mTask& task);
    static void remove(engine::World& world, std::int32_t taskID);
    static void updateAll(engine::World& world);
    static std::size_t runningCount(engine::World& world);

  protected:
    engine::World& world() const { return world_; }

  private:
    struct ClassState {
        mTask* s_begin = nullptr;
        mTask* s_last = nullptr;
        std::int32_t s_lastID = 0;
        std::unordered_map<std::int32_t, std::shared_ptr<mTask>> s_tasks;
    };
    static ClassState& classState(engine::World& world);
    static std::shared_ptr<mTask> keep(mTask* task);

    engine::World& world_;
    mTask* _prev = nullptr;
    mTask* _next = nullptr;
    std::int32_t _id = 0;
    bool linked_ = false;
};

}  // namespace game
