/*
 * Measures the audio engine: finding a clip's length, updating the silent backend, and starting
 * and stopping a voice on the SDL mixer. The benchmarks share one generated clip, and their setup
 * stays ahead of the timed loop so that it is not counted.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/clip_length.h"
#include "engine/audio/headless_audio.h"
#include "engine/core/log.h"
#include "engine/sdl/sdl_audio.h"

namespace {

// A 0.1 s mono 16-bit WAV in the temporary folder.
std::string benchClip() {
    std::string file = (std::filesystem::temp_directory_path() / "sleuth_bench_beep.wav").string();
    // 2205 samples at 22050 a second make 0.1 s; at two bytes each that is 4410 bytes.
    const std::uint32_t rate = 22050, bytes = 2205 * 2;
    // WAV numbers are stored lowest byte first, whatever the host's order: 22050 (0x5622) goes out
    // as 22 56 00 00.
    auto le = [](std::ofstream& out, std::uint32_t v, int width) {
        for (int i = 0; i < width; ++i)
            out.put(char((v >> (8 * i)) & 0xff));
    };
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out its own first eight bytes: 36 for the rest of the header plus 4410
    // gives 4446.
    le(out, 36 + bytes, 4);
    out << "WAVEfmt ";
    le(out, 16, 4);
    le(out, 1, 2);
    le(out, 1, 2);
    le(out, rate, 4);
    le(out, rate * 2, 4);
    le(out, 2, 2);
    le(out, 16, 2);
    out << "data";
    le(out, bytes, 4);
    out << std::string(bytes, '\0');
    return file;
}

void BM_ClipSecondsWav(benchmark::State& state) {
    std::string file = benchClip();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::clipSeconds(file));
}
BENCHMARK(BM_ClipSecondsWav);

// The per-frame cost of the silent backend with many channels at once.
void BM_HeadlessUpdate(benchmark::State& state) {
    engine::Log log;
    log.setEcho(false);
    engine::HeadlessAudio audio(log);
    std::string file = benchClip();
    for (int i = 0; i < state.range(0); ++i)
        audio.play(file, true, 1);
    for (auto _ : state)
        audio.update(1.0f / 30);
}
BENCHMARK(BM_HeadlessUpdate)->Arg(4)->Arg(64);

// One effect started and cut on the mixer with `range` other voices holding channels.
void BM_SdlPlayStop(benchmark::State& state) {
    // Set before SdlAudio is built, because SDL chooses its driver when audio is opened; the dummy
    // driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log log;
    log.setEcho(false);
    engine::sdl::SdlAudio audio(log);
    if (!audio.isOpen()) {
        state.SkipWithError("no audio device");
        return;
    }
    std::string file = benchClip();
    for (int i = 0; i < state.range(0); ++i)
        audio.play(file, true, 1);
    for (auto _ : state) {
        int voice = audio.play(file, false, 1);
        audio.stop(voice);
        audio.update(0);
    }
}
BENCHMARK(BM_SdlPlayStop)->Arg(0)->Arg(32);

}  // namespace
