/*
 * Checks a code spread over several input fields whenever editing of one of them ends. start()
 * finds the fields and gives each the same EditEnd() handler, which ignores the node it gets and
 * compares the tested fields afresh. Success calls onOpen(), sets isOver and stops the fields
 * taking input.
 */
#include "game/puzzles/lock_text_fields.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/level/new_event_interface.h"

namespace game {

namespace {
// Index 0 is a filler, so that answer k has its name at index k and its value in a[k].
const char* const kAnswerFields[] = {"", "a1", "a2", "a3", "a4", "a5", "a6"};

engine::InputField* fieldOf(const engine::NodeRef& ref) {
    return ref ? ref->get<engine::InputField>() : nullptr;
}
}  // namespace

void inputPasword::describe(engine::Fields& f) {
    baseGuizi::describe(f);
    f("btnCount", btnCount);
    for (int k = 1; k <= kFields; ++k)
        f(kAnswerFields[k], a[std::size_t(k)]);
}

void inputPasword::start() {
    for (int k = 1; k <= kFields; ++k) {
        engine::Node* n = node().findChild(std::to_string(k));
        input[std::size_t(k)] = n;
        engine::InputField* field = fieldOf(input[std::size_t(k)]);
        if (!field) continue;
        if (field->characterLimit <= 0) field->characterLimit = kCharacterLimit;
        NewEventInterface::AddOnEvent(
            n, [this](engine::Node* tr) { EditEnd(tr); }, "onEditEnd");
    }
    if (btnCount < 1 || btnCount > kFields)
        log().warn(node().name(), ": btnCount ", btnCount, " is not 1 to ", kFields);
}

void inputPasword::EditEnd(engine::Node*) {
    if (isOver) return;
    // A btnCount outside the range still gives a working count: 0 tests field 1, and 9 tests all
    // six.
    int count = std::clamp(btnCount, 1, kFields);
    bool right = true, filled = true;
    for (int k = 1; k <= count; ++k) {
        engine::InputField* field = fieldOf(input[std::size_t(k)]);
        // A missing tested field makes both flags false, so the lock then neither opens nor plays
        // the refusal sound.
        right = right && field && field->text() == a[std::size_t(k)];
        filled = filled && field && !field->text().empty();
    }
    // Refused only once every field holds something: a code half typed is not an attempt.
    if (!right) {
        if (filled) playSoundEffect(world(), sound::kLocked);
        return;
    }
    if (!GetCanOp()) {
        playSoundEffect(world(), sound::kLocked);
        return;
    }
    onOpen();
    isOver = true;
    // Takes in the fields past btnCount, which start() set up too.
    for (int k = 1; k <= kFields; ++k)
        if (engine::InputField* field = fieldOf(input[std::size_t(k)])) field->interactable = false;
}

}  // namespace game
