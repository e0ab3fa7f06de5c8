#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class World;
class Node;
class Graphic;
class Text;
class Tween;
enum class TransformPart;

// Creates and runs the world's tweens. The world calls update once per frame, after the
// components' updates and the scheduled calls.
//
//   tweens.scale(root, 1.0f, 0.4f).ease(Ease::OutBack).onComplete([this] { ready(); });
//   tweens.sequence().append(tweens.moveX(a, 100, 0.5f)).join(tweens.fade(a, 0, 0.5f))
//         .appendInterval(1).appendCallback(done);
//
// Timing: a tween counts time from the first update after its creation, so one created during a
// frame's component updates already moves in that frame, and one created by a tween callback
// starts in the next frame. Its start values are taken when its delay is over, not at creation.
// Tweens are stepped in the order they were created; a finished one is removed at the end of the
// update. Callbacks may create, complete and kill tweens, themselves included. At time scale 0
// a scaled tween does not step at all; one set to setUpdate(true) runs on real time.
//
// Targets: a tween holds its node weakly. When the node is destroyed the tween is dropped at its
// next step without any callback: what its callbacks would touch usually went with the node.
// Eases default to OutQuad (Linear for typeText). Durations below 0 count as 0: such a tween
// ends at its first step.
class TweenManager {
  public:
    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void update(float dt, float unscaledDt);
    // Live tweens and sequences not inside a sequence.
    std::size_t count() const;

    // Local position of the node; move(Vec2) leaves z alone.
    TweenHandle moveX(Node* node, float x, float duration);
    TweenHandle moveY(Node* node, float y, float duration);
    TweenHandle moveZ(Node* node, float z, float duration);
    TweenHandle move(Node* node, Vec2 to, float duration);
    TweenHandle move(Node* node, Vec3 to, float duration);
    // End Euler angles in degrees; each axis turns the shorter way and ends exactly on `to`.
    TweenHandle rotate(Node* node, Vec3 to, float duration);
    TweenHandle scale(Node* node, Vec3 to, float duration);
    TweenHandle scale(Node* node, float to, float duration);
    // Colour (or alpha alone) of the node's first Image or Text; without one the tween only
    // keeps time, with a diagnostic.
    TweenHandle fade(Node* node, float alpha, float duration);
    TweenHandle fade(Graphic* graphic, float alpha, float duration);
    TweenHandle color(Node* node, Color to, float duration);
    TweenHandle color(Graphic* graphic, Color to, float duration);
    // Sets the text's value to fullText at once with nothing visible, then reveals it one
    // character at a time through Text::visibleChars (rich-text tags are not counted when the
    // text is rich); at the end visibleChars is -1. Linear unless an ease is set.
    TweenHandle typeText(Text* text, std::string fullText, float duration);
    // A number for a setter; it has no target, so it dies only by ending or being killed.
    TweenHandle value(float from, float to, float duration, std::function<void(float)> set);
    // A sequence with a target dies with that node and is killed by kill(node).
    Sequence sequence(Node* target = nullptr);

    // Kills (or completes) the tweens and sequences whose target is node; a tween inside a
    // sequence goes only with its sequence. Returns how many.
    int kill(const Node* node, bool complete = false);
    void killAll(bool complete = false);

  private:
    TweenHandle add(std::shared_ptr<Tween> tween);
    TweenHandle missingTarget(const char* what);
    TweenHandle transform(Node* node, TransformPart part, Vec3 to, unsigned axes, float duration,
                          const char* what);
    TweenHandle graphic(Node* node, Graphic* graphic, Color to, bool alphaOnly, float duration,
                        const char* what);
    template <class F>
    int forEachLive(F&& fn);

    World& world_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    bool updating_ = false;
};

}  // namespace engine
