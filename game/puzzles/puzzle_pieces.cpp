/*
 * Shared helpers that switch outlines, show one child out of several and turn a randomly chosen
 * text variant into numbers. chosenVariant joins the last two steps: randomIndex picks the entry
 * and readNumberList splits it. Bad content is reported through the owner's log and the puzzle
 * carries on with a fallback.
 */
#include "game/puzzles/puzzle_pieces.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/outline.h"
#include "game/core/random_variant.h"
#include "game/interact/guizi_text.h"

namespace game {

void setHighlight(engine::Node* picture, bool on) {
    if (!picture) return;
    if (auto* outline = picture->get<engine::Outline>()) outline->setEnabled(on);
}

void setChildHighlights(engine::Node* piece, bool on) {
    if (!piece) return;
    for (engine::Node* picture : piece->children())
        setHighlight(picture, on);
}

void showOnlyChild(engine::Node& parent, const std::string& name) {
    // Everything is hidden first, so a name that matches no child leaves the parent with none
    // shown.
    for (engine::Node* child : parent.children())
        child->setActive(false);
    if (engine::Node* shown = parent.findChild(name)) shown->setActive(true);
}

std::vector<int> readNumberList(engine::Component& owner, const std::string& list) {
    std::vector<int> out;
    if (list.empty()) return out;
    for (const std::string& entry : splitAt(list, ',')) {
        auto n = readNumber(entry);
        if (!n)
            owner.log().warn(owner.node().name(), ": \"", entry, "\" in \"", list,
                             "\" is not a number; it counts as 0");
        // The 0 holds the place of a bad entry, so the parts after it keep their positions:
        // "3,x,5" gives 3, 0, 5.
        out.push_back(n.value_or(0));
    }
    return out;
}

int randomIndex(engine::Component& owner, const std::string& key, std::size_t variants) {
    return randomVariantIndex(owner.world(), key, int(variants));
}

std::vector<int> chosenVariant(engine::Component& owner, const std::vector<std::string>& variants,
                               const std::string& key, std::size_t minParts) {
    if (variants.empty()) {
        owner.log().warn(owner.node().name(), ": no variants in ans");
        return {};
    }
    int index = randomIndex(owner, key, variants.size());
    std::vector<int> parts = readNumberList(owner, variants[std::size_t(index)]);
    // Index 0 is left out because reading variant 0 again would give the same short list.
    if (parts.size() < minParts && index != 0) {
        owner.log().warn(owner.node().name(), ": variant ", index, " has fewer than ", minParts,
                         " parts; variant 0 is used");
        parts = readNumberList(owner, variants[0]);
    }
    if (parts.size() < minParts)
        owner.log().warn(owner.node().name(), ": variant 0 has fewer than ", minParts, " parts");
    // The result may still be shorter than minParts, so callers must check its size before they
    // index it.
    return parts;
}

}  // namespace game
