#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace game {

// How many variants a random-variant key chooses among: "rundom_numb" 4, "rundom_numb_1" 5;
// 0 for any other key.
int randomVariantCount(std::string_view key);

// The saved variant of `key` as an index into its `count` variants. A variant missing (after a
// progress reset) is drawn at this read and kept, so a clue already seen and the puzzle or panel
// that reads the same key agree until the next reset; a value outside 0 .. count - 1 (a damaged or
// hand-edited store) is 0 with a diagnostic, so a caller never reads past its list. A count of 0
// or less leaves any non-negative value alone; a key of no variant reads as saved, 0 when missing.
int randomVariantIndex(engine::World& world, std::string_view key, int count);

}  // namespace game
