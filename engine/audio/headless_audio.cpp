/*
 * Imitates playback without sound: a voice is an entry in `voices_` that lasts from `play` until
 * it is stopped or `update` has counted off its clip's length. Verdicts and lengths are kept per
 * path, so a file's headers are examined and complained about once, while a missing file is
 * reported at each attempt.
 */
#include "engine/audio/headless_audio.h"

#include <filesystem>
#include <iterator>

#include "engine/audio/clip_check.h"
#include "engine/audio/clip_length.h"
#include "engine/core/log.h"

namespace engine {

HeadlessAudio::HeadlessAudio(Log& log) : log_(log) {}

// The fallback length is stored as well, so the warning comes once per file.
double HeadlessAudio::lengthOf(const std::string& file) {
    if (auto it = lengths_.find(file); it != lengths_.end()) return it->second;
    auto seconds = clipSeconds(file);
    if (!seconds)
        log_.warn("cannot tell the length of audio clip ", file, "; counting ", kUnknownLength,
                  " s");
    return lengths_[file] = seconds.value_or(kUnknownLength);
}

int HeadlessAudio::play(const std::string& file, bool loop, float volume) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        log_.error("cannot play audio clip ", file, ": no such file");
        return -1;
    }
    // Refused as the window's mixer refuses it, so both backends tell the game the same.
    auto [known, fresh] = refused_.try_emplace(file, false);
    if (fresh) {
        std::string problem = clipFileProblem(file);
        known->second = !problem.empty();
        if (known->second) log_.error("audio clip ", file, " ", problem, "; not played");
    }
    if (known->second) return -1;
    Voice voice;
    voice.length = lengthOf(file);
    voice.volume = clampVolume(volume);
    voice.loop = loop;
    int id = nextVoice_++;
    voices_[id] = voice;
    played_.push_back({id, file, loop, voice.volume});
    // Keeps only the latest `kMaxRecords` starts, dropping the oldest.
    if (played_.size() > kMaxRecords) played_.pop_front();
    return id;
}

void HeadlessAudio::stop(int voice) {
    voices_.erase(voice);
}

void HeadlessAudio::setVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = clampVolume(volume);
}

bool HeadlessAudio::isPlaying(int voice) const {
    return voices_.contains(voice);
}

std::optional<float> HeadlessAudio::volumeOf(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return std::nullopt;
    return it->second.volume;
}

void HeadlessAudio::update(float dt) {
    // The negated test also turns away NaN, which would otherwise stick in `elapsed` and keep the
    // voice from ending.
    if (!(dt > 0) || paused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // Looping voices collect no time, so this loop never ends them. A 1 s clip at 0.4 s a
        // frame ends on the third update.
        if (!v.loop) v.elapsed += dt;
        it = !v.loop && v.elapsed >= v.length ? voices_.erase(it) : std::next(it);
    }
}

std::unique_ptr<AudioBackend> makeHeadlessAudio(Log& log) {
    return std::make_unique<HeadlessAudio>(log);
}

}  // namespace engine
