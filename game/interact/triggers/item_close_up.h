#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace game {

// The close-up of the selected inventory item opened from the bar: its picture
// "item" + case + "/" + name in "image" at native size, and, when the panel has them, its name
// from the item table in "name" and its description (the item table's row name + "_desc") in
// "info". The picture grows in when the panel is enabled; "return" shrinks it and goes back.
class itemCloseUp : public engine::Component {
  public:
    static constexpr float kPanelAlpha = 0.7f;
    static constexpr float kShrinkSeconds = 0.2f;

    itemCloseUp();
    void awake() override;
    void start() override;
    void onEnable() override;

    void show();
    void Click(engine::Node* button);
    void over();

    engine::NodeRef btn_return;
    engine::NodeRef image;

  protected:
    // Whether the close-up shows `itemName`.
    virtual bool shows(const std::string& itemName) const = 0;

  private:
    void findChildren();
    void showTexts(const std::string& itemName);
    bool closing_ = false;
};

// The magnifier's close-up ("Event_Look"): it looks at whatever item is selected; the items
// named with "LookItem" are those made to be looked at.
class common_show_look : public itemCloseUp {
  protected:
    bool shows(const std::string& itemName) const override { return !itemName.empty(); }
};

// The close-up of a note or paper ("Event_zhi"), for items named with "zhi".
class common_show_zhi : public itemCloseUp {
  protected:
    bool shows(const std::string& itemName) const override {
        return itemName.find("zhi") != std::string::npos;
    }
};

// The viewer of the love-letter note "L2_lianaiglzhi": its picture comes in one variant per
// language group, "rj/" + name + "_c", "_r" or "_u".
class zhi1OBJCC : public engine::Component {
  public:
    static constexpr const char* kNoteItem = "L2_lianaiglzhi";

    zhi1OBJCC();
    void start() override;

    void show();
    void Click(engine::Node* button);

    engine::NodeRef btn_return;
    engine::NodeRef image;
};

// Puts the picture `path` into `target`'s image at its native size; false (with the console line
// naming `itemName`) when there is no such picture.
bool putPicture(engine::Node& target, const std::string& path, const std::string& itemName);

}  // namespace game
