/*
 * Binds a three-item target to the shared choice steps: start hooks the button, and each tap
 * passes this object on as the state to work with.
 */
#include "game/interact/put_item_op_3.h"

#include "game/interact/choice_placement.h"

namespace game {

void putItem_op_3::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    placement::describeChoiceTarget(f, *this);
}

void putItem_op_3::start() {
    placement::hookClick(*this, click_btn, [this](engine::Node* go) { Click(go); });
}

void putItem_op_3::Click(engine::Node*) {
    placement::tapChoiceTarget(*this);
}

}  // namespace game
