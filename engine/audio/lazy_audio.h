#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/audio_backend.h"

namespace engine {

// Makes its backend with the first sound played, so a run that plays nothing never loads or
// opens the sound stack. Before that there are no voices to stop, change or ask about.
class LazyAudio : public AudioBackend {
  public:
    using Factory = std::function<std::unique_ptr<AudioBackend>()>;
    explicit LazyAudio(Factory make) : make_(std::move(make)) {}

    int play(const std::string& file, bool loop, float volume) override {
        if (!backend_ && make_) {
            backend_ = std::exchange(make_, nullptr)();
            if (backend_ && paused_) backend_->setPaused(true);
        }
        return backend_ ? backend_->play(file, loop, volume) : -1;
    }
    void stop(int voice) override {
        if (backend_) backend_->stop(voice);
    }
    void setVolume(int voice, float volume) override {
        if (backend_) backend_->setVolume(voice, volume);
    }
    bool isPlaying(int voice) const override { return backend_ && backend_->isPlaying(voice); }
    void update(float dt) override {
        if (backend_) backend_->update(dt);
    }
    void setPaused(bool paused) override {
        paused_ = paused;
        if (backend_) backend_->setPaused(paused);
    }

    bool started() const { return backend_ != nullptr; }

  private:
    Factory make_;
    std::unique_ptr<AudioBackend> backend_;
    bool paused_ = false;
};

}  // namespace engine
