#include "game/story/register_story.h"

#include "engine/scene/component_registry.h"

namespace game {

void registerStoryComponents(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
