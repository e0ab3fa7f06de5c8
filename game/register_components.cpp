#include "game/register_components.h"

#include "engine/scene/component_registry.h"
#include "game/core/timer_manager.h"
#include "game/level/btn_click.h"
#include "game/level/click_effect.h"
#include "game/level/event_interface.h"
#include "game/level/new_event_interface.h"
#include "game/level/sc_click_effivt.h"

namespace game {

void registerComponents(engine::ComponentRegistry& registry) {
    registry.add<timerManager>("timerManager");

    registry.add<NewEventInterface>("NewEventInterface");
    registry.add<EventInterface>("EventInterface");
    registry.add<btnClick>("btnClick");
    registry.add<btnClick_c>("btnClick_c");
    registry.add<sc_clickEffivt>("sc_clickEffivt");
    registry.add<clickEffect>("clickEffect");
}

}  // namespace game
