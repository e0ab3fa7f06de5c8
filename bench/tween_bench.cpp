/*
 * Measures what a frame of the tween manager costs under three loads: independent tweens that loop
 * forever, the same number grouped into sequences, and short tweens that keep starting and ending.
 * Each benchmark builds its own world and nodes before the timed loop, then advances the manager
 * by one frame per iteration. Throughput is given in tweens, so the loads can be compared at equal
 * n.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"

namespace {

// One frame at 30 per second, passed for both time arguments of update().
constexpr float kFrame = 1.0f / 30.0f;

// The world receives pointers to the log, resources and registry, so it is declared after them and
// destroyed before them.
struct BenchWorld {
    BenchWorld() {
        log.setEcho(false);
        engine::registerEngineComponents(registry);
    }
    engine::Log log;
    engine::Resources resources{".", log};
    engine::ComponentRegistry registry;
    engine::World world{engine::Services{&log, &resources, &registry}, 1};
};

// One frame of the tween phase with n tweens running (moves, scales and fades that loop forever).
void BM_TweenUpdate(benchmark::State& state) {
    BenchWorld w;
    auto& tweens = w.world.tweens();
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* node = w.world.createNode("n");
        node->add<engine::Image>();
        // The kinds take turns: n = 100 gives 34 moves, 33 scales and 33 fades.
        switch (i % 3) {
            case 0:
                // Loops without end, so the number of running tweens stays n however many
                // iterations the library chooses.
                tweens.moveX(node, 100, 1).setLoops(-1);
                break;
            case 1:
                tweens.scale(node, 2.0f, 1).ease(engine::Ease::OutBack).setLoops(-1);
                break;
            default:
                tweens.fade(node, 0, 1).ease(engine::Ease::Linear).setLoops(-1);
                break;
        }
    }
    for (auto _ : state)
        tweens.update(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenUpdate)->Arg(100)->Arg(1000);

// The same number of tweens, each inside one of n / 4 sequences of four.
void BM_SequenceUpdate(benchmark::State& state) {
    BenchWorld w;
    auto& tweens = w.world.tweens();
    const int n = int(state.range(0));
    // n should be a multiple of 4, since the items below are counted as n: 100 gives 25 sequences
    // with 100 tweens.
    for (int i = 0; i < n / 4; ++i) {
        auto* node = w.world.createNode("n");
        tweens.sequence()
            .append(tweens.moveX(node, 100, 0.5f))
            .join(tweens.scale(node, 2.0f, 0.5f))
            .append(tweens.moveY(node, 100, 0.5f))
            .append(tweens.rotate(node, {0, 0, 90}, 0.5f))
            .setLoops(-1);
    }
    for (auto _ : state)
        tweens.update(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SequenceUpdate)->Arg(100)->Arg(1000);

// Tweens that start and end all the time: n short moves created per frame, each over 3 frames.
void BM_TweenChurn(benchmark::State& state) {
    BenchWorld w;
    auto& tweens = w.world.tweens();
    const int n = int(state.range(0));
    // The nodes are made once and reused, so the loop measures the turnover of tweens and not of
    // nodes.
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < n; ++i)
        nodes.push_back(w.world.createNode("n"));
    for (auto _ : state) {
        // A move lasts three updates, so after the first frames about 3n are running at a time.
        for (auto* node : nodes)
            tweens.moveX(node, 10, 3 * kFrame);
        tweens.update(kFrame, kFrame);
    }
    // Counts the tweens started, not the larger number that each update advances.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenChurn)->Arg(100)->Arg(1000);

}  // namespace
