#pragma once

namespace engine {
class World;
}

namespace game {

// The answer flags of questions: "valueKey" + number holds 1 once an option carrying that
// number was taken. The numbers set are listed under "allValueKey" so that a progress reset can
// clear them; flags written before the list existed are not listed.
void setChoiceFlag(engine::World& world, int number);
bool choiceFlagSet(engine::World& world, int number);
void deleteChoiceFlags(engine::World& world);

}  // namespace game
