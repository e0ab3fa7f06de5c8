#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace engine {
class ScrollRect;
}

namespace game {

// A wide scene scrolled sideways in a scroll view, with up to two background layers kept in step
// with its content. The scroll view is on the same object or above the content.
class MoveMap : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    void awake() override;
    void onDestroy() override;

    // The scroll view's position changed (and once when the map is first shown).
    void OnValueChange();

    engine::NodeRef Content;
    engine::NodeRef store1;
    engine::NodeRef store2;
    float layer1_width = 0;
    float layer2_width = 0;
    float startPosX = 0;  // 0: the content stays where the scene has it
    float NowPos = 0;

  protected:
    // The preference key that keeps the content's x across visits; null for a map that always
    // starts at startPosX.
    virtual const char* positionKey() const { return nullptr; }

  private:
    engine::ScrollRect* findScrollView();

    engine::Ref<engine::ScrollRect> scrollView_;
    int listener_ = 0;
};

// The maps of scenes 5, 6 and 16 come back where the player left them, until progress is reset.
class MoveMap_s5 : public MoveMap {
  protected:
    const char* positionKey() const override { return "s5Position"; }
};
class MoveMap_s6 : public MoveMap {
  protected:
    const char* positionKey() const override { return "s6Position"; }
};
class MoveMap_s16 : public MoveMap {
  protected:
    const char* positionKey() const override { return "s16Position"; }
};

}  // namespace game
