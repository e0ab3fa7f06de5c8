// Frames per second of a full screen (300 pictures and plain rects, 50 texts) with the software
// renderer and with the window renderer, and the text cache's hit rate over unchanged frames.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/sdl/sdl_libraries.h"
#include "engine/sdl/software_target.h"
#include "engine/sdl/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

// Chinese, Japanese and Latin text, one string with color markup and one that mixes all three
// scripts, so that a frame covers more than one kind of text layout.
const char* const kTexts[] = {"侦探",
                              "探偵",
                              "Sleuth",
                              "找到了一条线索！",
                              "手がかりを見つけた！",
                              "You found a clue!",
                              "<color=#ff6040>证据</color> 3/5",
                              "The door is locked. 门锁着。ドアは閉まっている。"};

// A full screen of things to draw, in a world of its own.
class BenchScene {
  public:
    // The pictures have to be on disk before build() makes images that name them, and the
    // components registered before the world is created with that registry.
    BenchScene() : folder_(makeFolder()), resources_(folder_.string(), log_) {
        log_.setEcho(false);
        registerEngineComponents(registry_);
        // The services are raw pointers to members of this object, so the world must not outlive
        // them.
        Services s;
        s.log = &log_;
        s.resources = &resources_;
        s.registry = &registry_;
        world_ = std::make_unique<World>(s, 7);
        libraries_ = std::make_unique<sdl::SdlLibraries>(log_, false);
        writePictures();
        build();
    }
    ~BenchScene() {
        // Without this the world would go after libraries_, since members are destroyed in reverse
        // order of declaration. It also ends the world before its folder is removed.
        world_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    World& world() { return *world_; }
    Resources& resources() { return resources_; }
    Log& log() { return log_; }

  private:
    // Static because it runs in the initializer list, before any member exists. The random number
    // in the name keeps runs that overlap apart.
    static std::filesystem::path makeFolder() {
        std::random_device rd;
        auto p = std::filesystem::temp_directory_path() / ("sleuth-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(p / "ui");
        return p;
    }

    void writePictures() {
        // Four pictures of 96 x 96 with an 8 pixel border left unpainted. The color shifts with i
        // and stays within a byte: for i = 3, red is 180 and blue 105.
        for (int i = 0; i < 4; ++i) {
            sdl::SurfacePtr s = sdl::makeRgbaSurface(96, 96);
            SDL_Rect inner{8, 8, 80, 80};
            SDL_FillRect(s.get(), &inner,
                         SDL_MapRGBA(s->format, Uint8(60 * i), 140, Uint8(255 - 50 * i), 255));
            std::string error;
            sdl::savePng(s.get(), (folder_ / ("ui/p" + std::to_string(i) + ".png")).string(),
                         error);
        }
    }

    void build() {
        Node* canvas = world_->createNode("Canvas_ui");
        canvas->setSize({1334, 750});
        canvas->add<Canvas>();
        // A fixed seed, so that each run lays out the same screen and timings can be compared.
        std::mt19937 rng(3);
        // Positions stay within half the canvas size, 667 x 375, so node origins do not leave the
        // screen.
        std::uniform_real_distribution<float> x(-620, 620), y(-340, 340), angle(-30, 30);
        for (int i = 0; i < 300; ++i) {
            Node* n = world_->createNode("img" + std::to_string(i), canvas);
            n->setPosition(x(rng), y(rng));
            n->setSize({96, 96});
            // Every fifth node is turned, 60 of the 300, to include the cost of rotated drawing.
            if (i % 5 == 0) n->setRotation({0, 0, angle(rng)});
            auto* image = n->add<Image>();
            // Every third image keeps an empty sprite and is a plain rect: 100 rects and 200
            // pictures.
            if (i % 3 != 0) image->sprite = "ui/p" + std::to_string(i % 4);
            // A quarter of the images, 75, are translucent and need blending.
            image->color = {1, 1, 1, i % 4 == 0 ? 0.6f : 1.0f};
        }
        for (int i = 0; i < 50; ++i) {
            Node* n = world_->createNode("text" + std::to_string(i), canvas);
            n->setPosition(x(rng), y(rng));
            n->setSize({320, 80});
            auto* t = n->add<Text>();
            // The number at the end makes all 50 strings different, so no two nodes can share a
            // cached text.
            t->value = std::string(kTexts[i % std::size(kTexts)]) + " " + std::to_string(i);
            t->size = 24 + (i % 4) * 4;
        }
        world_->step(0.02f);
    }

    // Must stay ahead of resources_, which is built from this path and from log_.
    std::filesystem::path folder_;
    Log log_;
    Resources resources_;
    ComponentRegistry registry_;
    std::unique_ptr<World> world_;
    std::unique_ptr<sdl::SdlLibraries> libraries_;
};

void reportFrames(benchmark::State& state, const sdl::Renderer& renderer) {
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // Read after the loop, so it describes the last frame drawn.
    state.counters["items"] = double(renderer.stats().itemsLastFrame);
}

void BM_SoftwareFrame(benchmark::State& state) {
    BenchScene scene;
    sdl::SoftwareTarget target(1334, 750, scene.resources(), scene.log());
    for (auto _ : state)
        target.draw(scene.world());
    reportFrames(state, target.renderer());
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

void BM_WindowFrame(benchmark::State& state) {
    // A machine without an X11 or Wayland session reports a skipped benchmark instead of failing
    // while it opens the window.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display");
        return;
    }
    BenchScene scene;
    // Declared before the window, so that the window is destroyed first, while the libraries are
    // still held.
    sdl::SdlLibraries video(scene.log(), true);
    sdl::Window window({}, scene.resources(), scene.log());
    if (!video.ok() || !window.ok()) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        window.renderer().draw(scene.world());
        window.present();
        // Lets SDL take in the system's events, so the desktop does not treat the window as hung
        // during a long run.
        SDL_PumpEvents();
    }
    reportFrames(state, window.renderer());
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

void BM_DrawListBuild(benchmark::State& state) {
    BenchScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(buildDrawList(scene.world()));
}
BENCHMARK(BM_DrawListBuild)->Unit(benchmark::kMicrosecond);

// 1,000 frames in which no text changes: only the first frame draws the 50 texts. A small target
// keeps the run short; the cache does not depend on the output size.
void BM_TextCacheUnchangedFrames(benchmark::State& state) {
    // The scene is shared by all iterations, but each gets a new target, made while the clock is
    // stopped, so that its counters start from zero.
    BenchScene scene;
    for (auto _ : state) {
        state.PauseTiming();
        sdl::SoftwareTarget target(334, 188, scene.resources(), scene.log());
        state.ResumeTiming();
        for (int frame = 0; frame < 1000; ++frame)
            target.draw(scene.world());
        state.PauseTiming();
        // With one lookup per text and frame, 50 misses and 49,950 hits give a hit rate of 0.999.
        auto s = target.renderer().stats();
        state.counters["hit_rate"] = double(s.textHits) / double(s.textHits + s.textMisses);
        state.counters["misses"] = double(s.textMisses);
        state.ResumeTiming();
    }
}
// One iteration is already 1,000 frames, so the library need not search for a longer run.
BENCHMARK(BM_TextCacheUnchangedFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
