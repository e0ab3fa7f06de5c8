/*
 * Ties the trigger, animation, close-up and fade components to the string names by which content
 * refers to them. It is one function that adds the types to the registry it is given and keeps no
 * state of its own. A new component of this kind needs its header included here and a line in the
 * matching group.
 */
#include "game/interact/triggers/register_triggers.h"

#include "engine/scene/component_registry.h"
#include "game/interact/triggers/animation_panels.h"
#include "game/interact/triggers/click_by_one_by.h"
#include "game/interact/triggers/event_sui.h"
#include "game/interact/triggers/item_close_up.h"
#include "game/interact/triggers/progress_triggers.h"
#include "game/interact/triggers/screen_fades.h"
#include "game/interact/triggers/sele_obj.h"
#include "game/interact/triggers/simple_panels.h"
#include "game/interact/triggers/timed_triggers.h"

namespace game {

// Each string equals its class name, odd spellings such as "aotoDestory" included. Changing a
// string cuts off content that still uses the old name.
void registerTriggerComponents(engine::ComponentRegistry& r) {
    // Containers completed by taps, a choice, a death, a timer or a panel switch.
    r.add<click_by_one_by>("click_by_one_by");
    r.add<click_by_one_by_move>("click_by_one_by_move");
    r.add<seleOBJ>("seleOBJ");
    r.add<event_sui>("event_sui");
    r.add<deadOP>("deadOP");
    r.add<playani>("playani");
    r.add<playani_awake>("playani_awake");
    r.add<loadScene>("loadScene");
    r.add<OverScene>("OverScene");

    // Animation templates.
    r.add<showAnimHas1>("showAnimHas1");
    r.add<showAnimHasCB>("showAnimHasCB");
    r.add<animCB>("animCB");
    r.add<aotoDestory>("aotoDestory");

    // Recorded events and saved progress on display.
    r.add<updataSJ>("updataSJ");
    r.add<OpenHeidOBJ>("OpenHeidOBJ");
    r.add<initEventno>("initEventno");
    r.add<showIcon>("showIcon");

    // Close-ups and simple panels.
    r.add<common_show_look>("common_show_look");
    // The base itemCloseUp has no entry because its shows() is pure virtual, so it can't be
    // created itself.
    r.add<common_show_zhi>("common_show_zhi");
    r.add<zhi1OBJCC>("zhi1OBJCC");
    r.add<Event_phone>("Event_phone");
    r.add<returnOnly>("returnOnly");
    r.add<showGX>("showGX");
    r.add<NewBehaviourScript>("NewBehaviourScript");

    // Screen fades.
    r.add<heiping>("heiping");
    // screenFade is likewise abstract; only the fades that supply steps() are listed.
    r.add<deadheiping>("deadheiping");
    r.add<lingping>("lingping");
}

}  // namespace game
