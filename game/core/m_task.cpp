/*
 * Keeps each world's running tasks in a linked list, which gives the order of the walk, and in a
 * map by id, which owns them. Starting a task enters it in both and stopping takes it out of both,
 * so the two must change together. The list's pointers own nothing and are valid only while the
 * map or a local shared_ptr holds the task.
 */
#include "game/core/m_task.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace game {

mTask::ClassState& mTask::classState(engine::World& world) {
    return world.classState<ClassState>();
}

std::shared_ptr<mTask> mTask::keep(mTask* task) {
    return task ? task->weak_from_this().lock() : nullptr;
}

std::int32_t mTask::NewID(engine::World& world) {
    return ++classState(world).s_lastID;
}

void mTask::add(engine::World& world, const std::shared_ptr<mTask>& task) {
    if (!task || task->linked_) return;
    ClassState& s = classState(world);
    task->_prev = s.s_last;
    task->_next = nullptr;
    if (s.s_last)
        s.s_last->_next = task.get();
    else
        s.s_begin = task.get();
    s.s_last = task.get();
    task->linked_ = true;
    s.s_tasks[task->_id] = task;
}

void mTask::remove(engine::World& world, mTask& task) {
    if (!task.linked_) return;
    ClassState& s = classState(world);
    auto alive = keep(&task);  // the map may hold the last owner
    if (task._prev)
        task._prev->_next = task._next;
    else
        s.s_begin = task._next;
    if (task._next)
        task._next->_prev = task._prev;
    else
        s.s_last = task._prev;
    task._prev = task._next = nullptr;
    task.linked_ = false;
    s.s_tasks.erase(task._id);
}

void mTask::remove(engine::World& world, std::int32_t taskID) {
    ClassState& s = classState(world);
    auto it = s.s_tasks.find(taskID);
    if (it == s.s_tasks.end()) return;
    // A copy, not a reference into the map, because the other remove erases this entry.
    auto task = it->second;
    remove(world, *task);
}

// The successor is picked before the call, so a task may stop itself. One started by the last task
// waits for the next tick; one started by an earlier task still runs in this walk.
void mTask::updateAll(engine::World& world) {
    ClassState& s = classState(world);
    if (s.s_tasks.empty()) return;
    auto task = keep(s.s_begin);
    while (task) {
        auto next = keep(task->_next);
        task->onUpdate();
        // A successor removed by the call has lost its links; the rest waits for the next tick.
        if (next && !next->linked_) break;
        task = std::move(next);
    }
}

std::size_t mTask::runningCount(engine::World& world) {
    return classState(world).s_tasks.size();
}

std::int32_t mTask::start() {
    if (linked_) return _id;
    auto self = weak_from_this().lock();
    if (!self) {
        world_.log().error("mTask: a task must be made with std::make_shared to be started");
        return 0;
    }
    // A restarted task gets a fresh id, so an id kept from an earlier run no longer finds it.
    _id = NewID(world_);
    add(world_, self);
    // Called after joining the list, so onStart may already stop the task.
    onStart();
    return _id;
}

void mTask::stop() {
    auto alive = keep(this);
    remove(world_, *this);
    onStop();
}

}  // namespace game
