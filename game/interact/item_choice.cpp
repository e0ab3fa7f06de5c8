/*
 * Lets the item used decide what a container's completion does. The describe functions tie each
 * choice to its numbered field names; later choiceFor finds the choice of an item and applyChoice
 * copies it over the container's own fields.
 */
#include "game/interact/item_choice.h"

#include <algorithm>
#include <array>

#include "game/interact/base_guizi.h"

namespace game {

namespace {
struct ChoiceNames {
    const char* useItem;
    const char* dontOpen;
    const char* open;
    const char* openObj;
    const char* path;
};
// Row 0 belongs to choice 1, so the order of the rows matters.
constexpr std::array<ChoiceNames, 3> kChoiceNames{{
    {"useItem1", "Overed_Dont_Open_guizi1", "Overed_Open_guizi1", "CloseOpenOBJ1", "GuiziPath1"},
    {"useItem2", "Overed_Dont_Open_guizi2", "Overed_Open_guizi2", "CloseOpenOBJ2", "GuiziPath2"},
    {"useItem3", "Overed_Dont_Open_guizi3", "Overed_Open_guizi3", "CloseOpenOBJ3", "GuiziPath3"},
}};
}  // namespace

void describeChoice(engine::Fields& f, ItemChoice& choice, int number) {
    // Number 2 gives row 1; 0 is clamped to row 0 and 5 to row 2, so a span should hold at most
    // three choices.
    const ChoiceNames& names = kChoiceNames[std::size_t(std::clamp(number, 1, 3) - 1)];
    f(names.useItem, choice.useItem);
    f(names.dontOpen, choice.Overed_Dont_Open_guizi);
    f(names.open, choice.Overed_Open_guizi);
    f(names.openObj, choice.CloseOpenOBJ);
    f(names.path, choice.GuiziPath);
}

void describeChoices(engine::Fields& f, std::span<ItemChoice> choices) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        describeChoice(f, choices[i], int(i) + 1);
}

const ItemChoice* choiceFor(std::span<const ItemChoice> choices, const std::string& item) {
    // An unfilled choice has an empty `useItem` and would otherwise match a tap without an item.
    if (item.empty()) return nullptr;
    for (const ItemChoice& choice : choices)
        if (choice.useItem == item) return &choice;
    return nullptr;
}

void applyChoice(baseGuizi& container, const ItemChoice& choice) {
    // Empty values are copied too, so nothing of the container's earlier settings remains in these
    // four fields.
    container.Overed_Dont_Open_guizi = choice.Overed_Dont_Open_guizi;
    container.Overed_Open_guizi = choice.Overed_Open_guizi;
    container.openObj = choice.CloseOpenOBJ;
    container.guiziPath = choice.GuiziPath;
}

}  // namespace game
