#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Log;

// A timeline of tweens and callbacks, laid out when it starts. Its children capture their start
// values when the playhead reaches them; they run on the sequence's clock and die with it (with
// their on-kill). A child whose target is destroyed drops out; the rest plays on. The ease of a
// sequence is not used: its timeline runs at an even pace.
class SequenceTween : public Tween {
  public:
    SequenceTween(Log& log, const Node* target);

    // Each refuses (with a diagnostic) once the sequence has started, and refuses a tween that
    // has started, is dead, or already belongs to a sequence.
    void append(const std::shared_ptr<Tween>& tween);
    void join(const std::shared_ptr<Tween>& tween);  // starts with the last appended item
    void insert(double time, const std::shared_ptr<Tween>& tween);
    void appendInterval(double seconds);
    void appendCallback(std::function<void()> fn);
    void insertCallback(double time, std::function<void()> fn);

  protected:
    void begin() override;
    void play(double loopTime) override;
    void resetToStart() override;
    void onDeath(bool silently) override;
    double length() override { return layout(); }

  private:
    enum class Place { Append, Join, Insert, Interval };
    struct Item {
        Place place;
        double at = 0;  // insert time, or interval length
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
        double start = 0;
        double span = 0;
        bool fired = false;
    };

    bool accepts(const std::shared_ptr<Tween>& tween) const;
    bool open(const char* what) const;
    void add(Item item);
    double layout();  // places every item once; returns the timeline's length

    Log& log_;
    std::vector<Item> items_;  // in start order once laid out
    bool laidOut_ = false;
};

}  // namespace engine
