// Preference store costs at frame time: the commit of a frame that wrote, the commit of a frame
// that did not, and reads served from memory; plus the cost of opening a store at start-up.

#include "engine/core/log.h"
#include "engine/platform/prefs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sleuth-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string str() const { return path_; }

  private:
    std::string path_;
};

// A store the size of a game's saved state: a few hundred flags, counters and registries.
void fillLikeAGame(engine::Prefs& prefs) {
    for (int i = 0; i < 300; ++i)
        prefs.setInt("L1" + std::to_string(i) + "guizi", i);
    for (int i = 0; i < 20; ++i)
        prefs.setString("registry" + std::to_string(i), "g1_key,g1_knife");
    prefs.setInt("gold", 120);
    prefs.commit();
}

struct OpenStore {
    OpenStore() {
        log.setEcho(false);
        opened = prefs.open(folder.str(), log);
        fillLikeAGame(prefs);
    }
    BenchFolder folder;
    engine::Log log;
    engine::Prefs prefs;
    bool opened = false;
};

std::vector<std::string> frameKeys() {
    return {"gold",  "Cur_scene", "tickets", "deadTimer", "flag1",
            "flag2", "volume",    "music",   "allEvent",  "L1guizi"};
}

// One frame's worth of writes of every type, each a changed value.
void writeTenKeys(engine::Prefs& prefs, const std::vector<std::string>& keys, int frame) {
    for (int i = 0; i < 6; ++i)
        prefs.setInt(keys[i], frame + i);
    prefs.setFloat(keys[6], static_cast<float>(frame) * 0.01f);
    prefs.setFloat(keys[7], static_cast<float>(frame) * 0.02f);
    prefs.setString(keys[8], "event" + std::to_string(frame));
    prefs.setString(keys[9], "scene" + std::to_string(frame % 40));
}

void BM_PrefsCommitFrameOfTenWrites(benchmark::State& state) {
    OpenStore store;
    if (!store.opened) state.SkipWithError("cannot open a store");
    const std::vector<std::string> keys = frameKeys();
    int frame = 0;
    // The mean hides the frames whose commit also runs a checkpoint, with its fsyncs.
    std::chrono::steady_clock::duration slowest{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        writeTenKeys(store.prefs, keys, ++frame);
        store.prefs.commit();
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    }
    state.SetItemsProcessed(state.iterations() * 10);
    state.counters["slowest_us"] = std::chrono::duration<double, std::micro>(slowest).count();
}
BENCHMARK(BM_PrefsCommitFrameOfTenWrites);

void BM_PrefsCommitFrameOfOneWrite(benchmark::State& state) {
    OpenStore store;
    if (!store.opened) state.SkipWithError("cannot open a store");
    int frame = 0;
    for (auto _ : state) {
        store.prefs.setInt("gold", ++frame);
        store.prefs.commit();
    }
}
BENCHMARK(BM_PrefsCommitFrameOfOneWrite);

void BM_PrefsCommitFrameWithoutWrites(benchmark::State& state) {
    OpenStore store;
    for (auto _ : state)
        store.prefs.commit();
}
BENCHMARK(BM_PrefsCommitFrameWithoutWrites);

void BM_PrefsCommitFrameRewritingSameValues(benchmark::State& state) {
    OpenStore store;
    const std::vector<std::string> keys = frameKeys();
    for (auto _ : state) {
        for (const auto& key : keys)
            store.prefs.setInt(key, 7);
        store.prefs.commit();
    }
}
BENCHMARK(BM_PrefsCommitFrameRewritingSameValues);

void BM_PrefsGetCachedInt(benchmark::State& state) {
    OpenStore store;
    const std::string key = "gold";
    for (auto _ : state)
        benchmark::DoNotOptimize(store.prefs.getInt(key));
}
BENCHMARK(BM_PrefsGetCachedInt);

void BM_PrefsGetCachedString(benchmark::State& state) {
    OpenStore store;
    const std::string key = "registry3";
    for (auto _ : state)
        benchmark::DoNotOptimize(store.prefs.getString(key));
}
BENCHMARK(BM_PrefsGetCachedString);

// Start-up: integrity check, reading every value, and the synced last good copy.
void BM_PrefsOpenGameSizedStore(benchmark::State& state) {
    BenchFolder folder;
    engine::Log log;
    log.setEcho(false);
    {
        engine::Prefs prefs;
        prefs.open(folder.str(), log);
        fillLikeAGame(prefs);
    }
    for (auto _ : state) {
        engine::Prefs prefs;
        benchmark::DoNotOptimize(prefs.open(folder.str(), log));
    }
}
BENCHMARK(BM_PrefsOpenGameSizedStore)->Unit(benchmark::kMillisecond);

}  // namespace
