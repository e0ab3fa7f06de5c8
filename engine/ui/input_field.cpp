/*
 * Every edit builds the whole new value and goes through setText, which trims it, stops if nothing
 * changed, updates the nodes and only then signals, so listeners see the finished state.
 */
#include "engine/ui/input_field.h"

#include "engine/input/event_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine {

void InputField::onPointer(const PointerEvent&) {
    world().events().select(&node());
}

void InputField::onDisable() {
    if (focused_) world().events().select(nullptr);
}

void InputField::setText(const std::string& t) {
    std::string v = characterLimit > 0 ? std::string(utf8Prefix(t, characterLimit)) : t;
    if (v == text_) return;
    text_ = v;
    refresh();
    onValueChanged.emit(text_);
}

void InputField::type(const std::string& utf8) {
    setText(text_ + utf8);
}

void InputField::backspace() {
    if (text_.empty()) return;
    // Drops one whole code point, not one byte.
    setText(std::string(utf8Prefix(text_, utf8Length(text_) - 1)));
}

void InputField::endEdit() {
    if (!focused_) return;
    // Cleared before the signal, so a listener that ends the edit again does not raise onEndEdit
    // twice.
    focused_ = false;
    onEndEdit.emit(text_);
}

void InputField::refresh() {
    if (Node* t = textComponent.get())
        if (auto* text = t->get<Text>()) text->setText(text_);
    if (Node* p = placeholder.get()) p->setActive(text_.empty());
}

}  // namespace engine
