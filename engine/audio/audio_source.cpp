/*
 * Turns the component's clip, loop, volume and mute settings into one backend voice, whose id is
 * held in `voice_`, or -1 while there is none. Starting stops the old voice first, then resolves
 * the clip and asks the backend. Volume and mute changes reach a running voice through
 * `voiceVolume`.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_backend.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace engine {

void AudioSource::onEnable() {
    if (playOnAwake && !clip_.empty()) play();
}

void AudioSource::play() {
    stop();
    AudioBackend* backend = world().audio();
    if (!backend || clip_.empty()) return;
    const std::string& file = clipFile();
    if (file.empty()) return;
    voice_ = backend->play(file, loop_, voiceVolume());
}

void AudioSource::stop() {
    if (voice_ < 0) return;
    if (AudioBackend* backend = world().audio()) backend->stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const {
    AudioBackend* backend = world().audio();
    return voice_ >= 0 && backend && backend->isPlaying(voice_);
}

// A voice already playing keeps the old clip; the next `play` resolves the new one.
void AudioSource::setClip(std::string path) {
    clip_ = std::move(path);
}

void AudioSource::setVolume(float volume) {
    volume_ = clampVolume(volume);
    if (voice_ < 0) return;
    if (AudioBackend* backend = world().audio()) backend->setVolume(voice_, voiceVolume());
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    // Sends the new effective volume to the voice; `volume_` itself is kept, so unmuting restores
    // it.
    setVolume(volume_);
}

float AudioSource::voiceVolume() const {
    return mute_ ? 0 : clampVolume(volume_);
}

const std::string& AudioSource::clipFile() {
    // Resolved once per clip so a missing file is reported once, not at every play.
    if (resolvedClip_ != clip_) {
        clipFile_ = world().resources().audio(clip_).value_or("");
        resolvedClip_ = clip_;
    }
    return clipFile_;
}

}  // namespace engine
