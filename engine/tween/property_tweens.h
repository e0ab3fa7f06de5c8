#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/node_ref.h"
#include "engine/tween/tween.h"

namespace engine {

class Graphic;
class Text;

// A tween that eases one property from the value captured at its start to a given end value.
class PropertyTween : public Tween {
  public:
    using Tween::Tween;

  protected:
    void play(double loopTime) final;
    void resetToStart() final { apply(0, false); }
    // atEnd: the exact end value, whatever the ease gives.
    virtual void apply(float eased, bool atEnd) = 0;
};

enum class TransformPart { Position, Rotation, Scale };

// Local position, rotation (each axis the shorter way round) or scale, on the axes of `axes`
// (bit 0 x, bit 1 y, bit 2 z).
class TransformTween : public PropertyTween {
  public:
    static constexpr unsigned kX = 1, kY = 2, kZ = 4, kAll = 7;
    TransformTween(Node& node, TransformPart part, Vec3 end, unsigned axes, float duration);

  protected:
    void begin() override;
    void apply(float eased, bool atEnd) override;

  private:
    Vec3 read(const Node& node) const;
    void write(Node& node, Vec3 v) const;

    TransformPart part_;
    Vec3 end_;
    unsigned axes_;
    Vec3 from_{};
    Vec3 goal_{};  // end_, or for rotation the end angles reached the shorter way
};

// The colour of an image or text, or its alpha alone. A null graphic makes a plain timer.
class GraphicTween : public PropertyTween {
  public:
    GraphicTween(Node& node, Graphic* graphic, Color end, bool alphaOnly, float duration);

  protected:
    void begin() override;
    void apply(float eased, bool atEnd) override;

  private:
    Ref<Graphic> graphic_;
    Color end_;
    bool alphaOnly_;
    Color from_{};
};

// Reveals a text's characters one after the other: raises Text::visibleChars from 0 to all.
class TypewriterTween : public PropertyTween {
  public:
    TypewriterTween(Text& text, float duration);

  protected:
    void apply(float eased, bool atEnd) override;

  private:
    Ref<Text> text_;
    int total_;  // visible characters of the full text
};

// A plain number handed to a setter, for anything without its own tween.
class ValueTween : public PropertyTween {
  public:
    ValueTween(float from, float to, float duration, std::function<void(float)> set);

  protected:
    void apply(float eased, bool atEnd) override;

  private:
    float from_, to_;
    std::function<void(float)> set_;
};

}  // namespace engine
