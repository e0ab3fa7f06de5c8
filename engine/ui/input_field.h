#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

// A one-line text field: a click gives it the keyboard; Enter or losing focus ends the edit.
class InputField : public Component {
  public:
    void describe(Fields& f) override {
        f("text", text_);
        f("characterLimit", characterLimit);
        f("textComponent", textComponent);
        f("placeholder", placeholder);
        f("interactable", interactable);
    }
    void start() override { refresh(); }
    void onDisable() override;
    bool handlesPointer(PointerKind k) const override {
        return interactable && k == PointerKind::Click;
    }
    void onPointer(const PointerEvent&) override;

    const std::string& text() const { return text_; }
    void setText(const std::string& t);  // raises onValueChanged when it changes
    bool focused() const { return focused_; }

    // Called by the event system while this field has the keyboard.
    void type(const std::string& utf8);
    void backspace();
    void endEdit();
    void focusLost() { endEdit(); }

    int characterLimit = 0;  // 0: none; counted in characters
    NodeRef textComponent, placeholder;
    bool interactable = true;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

  private:
    friend class EventSystem;
    void refresh();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
