/*
 * Measures the scene engine: a frame step over a large tree, copying a template, building one from
 * JSON, and finding a node by path. A helper makes a quiet headless runtime for each benchmark,
 * and another generates trees of a given size, so no content files are needed. Trees and runtimes
 * are set up before the timed loops.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/app/runtime.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/template_loader.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"

namespace {

// A component with a little per-frame work, standing in for game components.
class Spinner : public engine::Component {
  public:
    // The turn is scaled by dt, so its speed does not depend on the frame rate: 30 a second is 0.5
    // for a step of 1/60 s.
    void update(float dt) override {
        auto r = node().rotation();
        r.z += 30 * dt;
        node().setRotation(r);
    }
};

std::unique_ptr<engine::Runtime> makeRuntime() {
    engine::HeadlessPlatform::Settings s;
    // A data folder of its own under the temporary folder keeps the benchmark away from a player's
    // saves.
    s.dataDir = (std::filesystem::temp_directory_path() / "sleuth-bench").string();
    engine::RuntimeOptions o;
    o.logEcho = false;
    o.logFile = false;
    o.seed = 1;
    return std::make_unique<engine::Runtime>(
        o, std::make_unique<engine::HeadlessPlatform>(s),
        [](engine::ComponentRegistry& r) { r.add<Spinner>("Spinner"); });
}

// A tree of `count` nodes, `fanout` children each, every node with an image if asked.
nlohmann::json treeJson(int count, int fanout, bool images = true) {
    std::vector<nlohmann::json> nodes(static_cast<std::size_t>(count));
    // Goes from the last node to the first, because a child's number is higher than its parent's:
    // each child is complete before it is moved into its parent.
    for (int i = count - 1; i >= 0; --i) {
        auto& n = nodes[std::size_t(i)];
        n["name"] = "n" + std::to_string(i);
        n["rect"] = {i % 50, i % 30, 40, 40};
        if (images) n["image"] = {{"color", "#336699"}};
        n["children"] = nlohmann::json::array();
        for (int c = 1; c <= fanout; ++c) {
            // Children are numbered level by level. With 2000 nodes and a fanout of 4, node 499
            // would have 1997 to 2000; the last does not exist and is dropped.
            int child = i * fanout + c;
            if (child < count) n["children"].push_back(std::move(nodes[std::size_t(child)]));
        }
    }
    return nodes[0];
}

// state.range(0): 1 when every node also carries a picture (components the walk must skip).
void BM_FrameStep2000Nodes500Components100Tweens(benchmark::State& state) {
    auto rt = makeRuntime();
    auto& world = rt->world();
    auto root = engine::buildTree(world, treeJson(2000, 4, state.range(0) != 0), "bench");
    engine::Node* r = world.attach(std::move(root), nullptr);
    // The list grows while it is walked, which gives the nodes level by level. Indexes are used
    // because push_back can move the storage and invalidate iterators.
    std::vector<engine::Node*> all{r};
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t c = 0; c < all[i]->childCount(); ++c)
            all.push_back(all[i]->child(c));
    // Every fourth node gets one; the highest index is 499 * 4 = 1996, within the 2000 nodes.
    for (int i = 0; i < 500; ++i)
        all[std::size_t(i) * 4]->add<Spinner>();
    // Spread by sevens, up to index 99 * 7 + 1 = 694.
    for (int i = 0; i < 100; ++i)
        world.tweens().moveX(all[std::size_t(i) * 7 + 1], 300, 2.0f).setLoops(-1);
    for (auto _ : state)
        rt->step(1.0f / 60);
    state.SetLabel(std::to_string(all.size()) + " nodes, " + std::to_string(world.updatingCount()) +
                   " updating, " + std::to_string(world.tweens().count()) + " tweens" +
                   (state.range(0) ? ", every node a picture" : ""));
}
BENCHMARK(BM_FrameStep2000Nodes500Components100Tweens)
    ->ArgName("pictures")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void BM_Instantiate200NodeTemplate(benchmark::State& state) {
    auto rt = makeRuntime();
    auto& world = rt->world();
    auto json = treeJson(200, 3);
    auto proto = engine::buildTree(world, json, "bench");
    for (auto _ : state) {
        engine::Node* copy = world.instantiate(*proto);
        // Removed in the same iteration, so copies do not pile up; the time therefore includes the
        // removal.
        world.destroyImmediate(copy);
    }
}
BENCHMARK(BM_Instantiate200NodeTemplate)->Unit(benchmark::kMicrosecond);

void BM_BuildTemplateFromJson200Nodes(benchmark::State& state) {
    auto rt = makeRuntime();
    auto json = treeJson(200, 3);
    // The JSON is already in memory, so no text parsing is timed. Each tree is freed at the end of
    // its iteration, which does count.
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::buildTree(rt->world(), json, "bench"));
}
BENCHMARK(BM_BuildTemplateFromJson200Nodes)->Unit(benchmark::kMicrosecond);

void BM_FindByPath(benchmark::State& state) {
    auto rt = makeRuntime();
    auto& world = rt->world();
    engine::Node* canvas = world.createNode("Canvas_ui");
    engine::Node* n = canvas;
    // Each level has 20 other children created before the one on the path, so the lookup has names
    // to tell apart at every depth.
    for (int depth = 0; depth < 6; ++depth) {
        for (int s = 0; s < 20; ++s)
            world.createNode("sibling" + std::to_string(s), n);
        n = world.createNode("level" + std::to_string(depth), n);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(world.find("Canvas_ui/level0/level1/level2/level3/level4/level5"));
}
BENCHMARK(BM_FindByPath);

}  // namespace
