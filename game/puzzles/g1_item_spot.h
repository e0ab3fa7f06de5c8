#pragma once

#include <string>

#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// A spot that takes one inventory item (`useItemName`) on a tap of "click" and, once the item
// lies there, completes on the next tap. The placed item is kept in the progress database.
class g1_fanshu : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void start() override;

    void Click(engine::Node* go);

    engine::NodeRef clickBtn;
    engine::NodeRef itemRoot;
    std::string useItemName;
    bool isBtnClick = false;
    std::string put_Over_change_string;  // "level,scene,container" marked finished on placing
    engine::NodeRef showOBJ;
    bool hasZhi = false;

  private:
    void place();
    void showPlacedPicture();
};

// Shows "1" while the item of a g1_fanshu spot of its scene is not placed, "2" once it is.
class g1_initpage4 : public baseGuizi {
  public:
    void describe(engine::Fields& f) override;
    void onEnable() override;

    std::string useItemName;
};

}  // namespace game
