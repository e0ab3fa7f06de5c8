#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace engine {
class World;
}

namespace game {

// The caption of the inventory item just selected: a copy of the "item" template under "root".
class ShowText : public engine::Component {
  public:
    void awake() override;
    void showText(const std::string& itemName);
    // Takes the caption down when it names `itemName` (an item that has left the bar).
    void clearText(const std::string& itemName);
    // The caption display most recently started, if it still exists.
    static ShowText* instance(engine::World& world);

    engine::NodeRef itemNameShow, root;

  private:
    void clearCaption();

    std::string shownItem_;
};

// Its own text from the miscellaneous-text table.
class showText : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    void awake() override;

    std::int32_t id = 0;
};

// The same, with the fixed texts of the evidence and clue headings.
class showInfoText : public engine::Component {
  public:
    void describe(engine::Fields& f) override;
    void awake() override;

    std::int32_t infoID = 0;
};

}  // namespace game
