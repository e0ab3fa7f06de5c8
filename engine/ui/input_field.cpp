#include "engine/ui/input_field.h"

#include "engine/input/event_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace engine {

std::size_t utf8Length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::size_t utf8Prefix(const std::string& s, std::size_t n) {
    std::size_t i = 0, chars = 0;
    while (i < s.size()) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (chars == n) return i;
            ++chars;
        }
        ++i;
    }
    return s.size();
}

void InputField::onPointer(const PointerEvent&) {
    world().events().select(&node());
}

void InputField::onDisable() {
    if (focused_) world().events().select(nullptr);
}

void InputField::setText(const std::string& t) {
    std::string v =
        characterLimit > 0 ? t.substr(0, utf8Prefix(t, std::size_t(characterLimit))) : t;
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
    std::size_t n = utf8Length(text_);
    setText(text_.substr(0, utf8Prefix(text_, n - 1)));
}

void InputField::endEdit() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.emit(text_);
}

void InputField::refresh() {
    if (Node* t = textComponent.get())
        if (auto* text = t->get<Text>()) text->setText(text_);
    if (Node* p = placeholder.get()) p->setActive(text_.empty());
}

}  // namespace engine
