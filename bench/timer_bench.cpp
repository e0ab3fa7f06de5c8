#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "game/core/m_task.h"
#include "game/core/timer_manager.h"

namespace {

struct TimerWorld {
    TimerWorld() { log.setEcho(false); }
    engine::Log log;
    engine::Resources resources{".", log};
    engine::ComponentRegistry registry;
    engine::World world{engine::Services{&log, &resources, &registry}, 1};
    game::timerManager& timers = game::timerManager::GetInstance(world);
};

void noop(int, const engine::MessageArg&) {}

// One fixed tick with n repeating timers that are not due: one comparison each.
void BM_TimerTickNoneDue(benchmark::State& state) {
    TimerWorld w;
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i)
        w.timers.addTimer(1000, 1, noop);
    for (auto _ : state)
        game::mTask::updateAll(w.world);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TimerTickNoneDue)->Arg(10)->Arg(100)->Arg(1000);

// One fixed tick with n repeating timers that all fire.
void BM_TimerTickAllDue(benchmark::State& state) {
    TimerWorld w;
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i)
        w.timers.addTimer(0, 1e-9f, noop);
    for (auto _ : state)
        game::mTask::updateAll(w.world);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TimerTickAllDue)->Arg(10)->Arg(100)->Arg(1000);

// Starting and cancelling a timer among n running ones: should not grow with n.
void BM_TimerAddCancel(benchmark::State& state) {
    TimerWorld w;
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i)
        w.timers.addTimer(1000, 1, noop);
    for (auto _ : state)
        w.timers.cancelTimer(w.timers.addTimer(5, noop));
}
BENCHMARK(BM_TimerAddCancel)->Arg(10)->Arg(1000)->Arg(100000);

}  // namespace
