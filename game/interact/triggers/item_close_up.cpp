/*
 * Grows a picture of the selected inventory item into view and shrinks it away again before going
 * back. A subclass decides through shows() whether the selected name is displayed. Enabling the
 * panel starts the growth, whose end reveals the return button; a tap on that button blocks
 * further taps, runs the shrink and then goes back to the last panel. The note viewer zhi1OBJCC
 * uses the same picture loading but appears and closes without a tween.
 */
#include "game/interact/triggers/item_close_up.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/panel_tween.h"
#include "game/data/table_readers.h"
#include "game/data/world_tables.h"
#include "game/interact/interact_links.h"
#include "game/level/new_event_interface.h"
#include "game/level/panel_links.h"

namespace game {

namespace {
// With no slot selected the name is empty, which both shows() overrides and the note viewer's name
// test turn down.
std::string selectedItemName(engine::World& world) {
    engine::Node* slot = interactLinks(world).selectedSlot(world);
    return slot ? slot->name() : std::string();
}

void setText(engine::Node* node, const std::string& value) {
    if (auto* text = node ? node->get<engine::Text>() : nullptr) text->setText(value);
}

// Languages outside the two named groups leave the switch and get "_u".
const char* pictureSuffix(SystemLanguage language) {
    switch (languageGroup(language)) {
        case LanguageGroup::Chinese:
            return "_c";
        case LanguageGroup::Japanese:
            return "_r";
        case LanguageGroup::Other:
            break;
    }
    return "_u";
}
}  // namespace

// Both lookups come before the first change, so on failure the target keeps its sprite, colour and
// size. The log line is also written when the target has no Image.
bool putPicture(engine::Node& target, const std::string& path, const std::string& itemName) {
    auto picture = target.world().resources().picture(path);
    auto* shown = target.get<engine::Image>();
    if (!picture || !shown) {
        target.world().log().info("没有找到资源", itemName);
        return false;
    }
    shown->sprite = path;
    shown->color = engine::Color::white();  // an empty viewer may be laid out transparent
    target.setSize({float(picture->width), float(picture->height)});
    return true;
}

itemCloseUp::itemCloseUp() {
    onMessage("show", [this](const engine::MessageArg&) { show(); });
}

// Runs from awake and again from onEnable. References that are already set are kept, so only unset
// ones are searched for.
void itemCloseUp::findChildren() {
    if (!btn_return) btn_return = node().findChild("return");
    if (!image) image = node().findChild("image");
}

void itemCloseUp::awake() {
    findChildren();
    // Hidden until the growth ends, so the panel can't be closed halfway through it.
    if (btn_return) btn_return->setActive(false);
}

void itemCloseUp::start() {
    show();
    if (btn_return)
        NewEventInterface::AddOnEvent(
            btn_return.get(), [this](engine::Node* go) { Click(go); }, "onClick");
}

void itemCloseUp::onEnable() {
    if (auto* own = node().get<engine::Image>()) own->color.a = kPanelAlpha;
    findChildren();
    // Click leaves this set, so without the reset a panel enabled a second time would ignore its
    // return button.
    closing_ = false;
    if (!image) return;
    image->setScale({0, 0, 0});
    // The callback holds its own reference rather than `this`, and tests it before use because the
    // button may be gone when the tween ends.
    engine::NodeRef back = btn_return;
    world()
        .tweens()
        .scale(image.get(), 1, GameManager::statics(world()).sceneAnimTime)
        .ease(engine::Ease::OutBack)
        .onComplete([back] {
            if (back) back->setActive(true);
        });
}

void itemCloseUp::show() {
    std::string item = selectedItemName(world());
    // Leaves before the picture and texts are touched, so a refused item changes nothing on the
    // panel.
    if (!shows(item)) return;
    if (image) {
        // With cur_level 2 and item "zhi3" the path is "item2/zhi3".
        std::string level = std::to_string(GameManager::statics(world()).cur_level);
        putPicture(*image, "item" + level + "/" + item, item);
    }
    showTexts(item);
}

void itemCloseUp::showTexts(const std::string& itemName) {
    setText(node().findChild("name"), readItemData::getInfo(world(), itemName));
    setText(node().findChild("info"), readItemData::getInfo(world(), itemName + "_desc"));
}

void itemCloseUp::Click(engine::Node*) {
    // A second tap during the shrink would otherwise go back twice.
    if (closing_) return;
    closing_ = true;
    if (btn_return) btn_return->setActive(false);
    playButtonSound(world());
    // The callback captures the world instead of `this`, so going back does not depend on the
    // panel object.
    engine::World* w = &world();
    auto back = [w] { backToLastPanel(*w, false, false); };
    if (image)
        tweenPanelScale(*image, 0, kShrinkSeconds, engine::Ease::InBack, back);
    else
        back();
}

void itemCloseUp::over() {
    backToLastPanel(world(), false, false);
}

zhi1OBJCC::zhi1OBJCC() {
    onMessage("show", [this](const engine::MessageArg&) { show(); });
}

void zhi1OBJCC::start() {
    btn_return = node().findChild("return");
    image = node().findChild("image");
    // Must follow the child lookup, since show() does nothing while `image` is unset.
    show();
    if (btn_return)
        NewEventInterface::AddOnEvent(
            btn_return.get(), [this](engine::Node* go) { Click(go); }, "onClick");
}

void zhi1OBJCC::show() {
    std::string item = selectedItemName(world());
    // The item name only has to contain kNoteItem, but the path uses the whole name:
    // "L2_lianaiglzhi" in the Japanese group gives "rj/L2_lianaiglzhi_r".
    if (item.find(kNoteItem) == std::string::npos || !image) return;
    putPicture(*image, "rj/" + item + pictureSuffix(currentLanguage(world())), item);
}

void zhi1OBJCC::Click(engine::Node*) {
    playButtonSound(world());
    // At the home marker the viewer removes its own node instead of going back through the panels.
    if (GameManager::statics(world()).cur_level == GameManager::kHomeMarker)
        world().destroy(&node());
    else
        backToLastPanel(world(), false, false);
}

}  // namespace game
