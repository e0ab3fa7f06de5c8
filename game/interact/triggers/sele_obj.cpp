/*
 * Offers two buttons and completes the container with the target that belongs to the tapped one.
 * Starting finds the buttons and fills in the title and labels from the text table; a tap copies
 * that side's object and path into the container's completion fields, hides the choice and calls
 * onOpen.
 */
#include "game/interact/triggers/sele_obj.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/data/table_readers.h"
#include "game/level/new_event_interface.h"

namespace game {

namespace {
engine::Text* textOf(engine::Node* node) {
    return node ? node->get<engine::Text>() : nullptr;
}
}  // namespace

void seleOBJ::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("sele1TextID", sele1TextID);
    f("sele2TextID", sele2TextID);
    f("open1", open1);
    f("open2", open2);
    f("openStr1", openStr1);
    f("openStr2", openStr2);
}

void seleOBJ::start() {
    seleBtn1 = node().findChild("sele1");
    seleBtn2 = node().findChild("sele2");
    tialText = textOf(node().findChild("Text"));
    // The label is looked up below its own button, because the title is also a child named "Text".
    btnText1 = textOf(seleBtn1 ? seleBtn1->findChild("Text") : nullptr);
    btnText2 = textOf(seleBtn2 ? seleBtn2->findChild("Text") : nullptr);
    if (tialText) tialText->setText(otherInfo::getInfo(world(), kTitleText));
    if (btnText1) btnText1->setText(otherInfo::getInfo(world(), sele1TextID));
    if (btnText2) btnText2->setText(otherInfo::getInfo(world(), sele2TextID));
    // Both buttons share one handler, which tells them apart by node name.
    for (engine::NodeRef* button : {&seleBtn1, &seleBtn2})
        if (*button)
            NewEventInterface::AddOnEvent(
                button->get(), [this](engine::Node* go) { Click(go); }, "onClick");
}

void seleOBJ::Click(engine::Node* button) {
    if (!button) return;
    if (button->name() == "sele1") {
        // The target must be in place before onOpen runs, as it is what the completion uses.
        openObj = open1;
        guiziPath = openStr1;
    } else if (button->name() == "sele2") {
        openObj = open2;
        guiziPath = openStr2;
    } else {
        // A node with another name leaves the choice visible and uncompleted.
        return;
    }
    node().setActive(false);
    allowNextCompletion();  // each choice completes anew: a fall sets the choice up again
    onOpen();
}

}  // namespace game
