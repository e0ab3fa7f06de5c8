#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace game {

// What the board, lock and picture puzzles share.

// The selection highlight of one picture: its outline effect on or off.
void setHighlight(engine::Node* picture, bool on);
// The highlight of every picture directly below `piece`.
void setChildHighlights(engine::Node* piece, bool on);

// Hides every child of `parent` and shows the one named `name`, when there is one.
void showOnlyChild(engine::Node& parent, const std::string& name);

// The decimal numbers of a comma-separated list; an entry that is not a number counts as 0 and
// is a diagnostic of `owner`.
std::vector<int> readNumberList(engine::Component& owner, const std::string& list);

// The parts of the variant that the random index under `key` chooses from `variants`, split at
// ",". The index is drawn at the first read that finds it missing. An index outside the list, or a
// variant with fewer than `minParts` parts, falls back to variant 0 with a diagnostic; an empty
// list gives no parts.
std::vector<int> chosenVariant(engine::Component& owner, const std::vector<std::string>& variants,
                               const std::string& key, std::size_t minParts);

// The random index under `key` into `variants` choices: drawn at the first read that finds it
// missing, 0 (with a diagnostic) when the stored one is not one of them.
int randomIndex(engine::Component& owner, const std::string& key, std::size_t variants);

}  // namespace game
