#pragma once

#include <span>
#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/node_ref.h"

namespace engine {
class Node;
}

namespace game {

class baseGuizi;

// One accepted item of a target whose completion depends on the item used, with what its
// completion then does instead of the container's own fields.
struct ItemChoice {
    std::string useItem;
    std::string Overed_Dont_Open_guizi;
    std::string Overed_Open_guizi;
    engine::NodeRef CloseOpenOBJ;
    std::string GuiziPath;
};

// Describes choice `number` (1 to 3) under its numbered field names: useItem1, ...
void describeChoice(engine::Fields& f, ItemChoice& choice, int number);

// Describes every choice, numbered from 1.
void describeChoices(engine::Fields& f, std::span<ItemChoice> choices);

// The choice that accepts `item`; null for "" or an item none accepts.
const ItemChoice* choiceFor(std::span<const ItemChoice> choices, const std::string& item);

// Puts the choice's fields in place of the container's before it completes.
void applyChoice(baseGuizi& container, const ItemChoice& choice);

}  // namespace game
