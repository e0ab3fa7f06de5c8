/*
 * Fills text labels from the data tables. ShowText keeps at most one caption for an inventory
 * item, built from a template and remembered by item name, while the two other components set
 * their own text once on awake. Tables are loaded just before they are read.
 */
#include "game/story/text_labels.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/data/table_readers.h"
#include "game/data/world_tables.h"

namespace game {

namespace {
constexpr int kEvidenceHeading = 38, kClueHeading = 39;

struct CaptionStatics {
    engine::Ref<ShowText> instance;
};

void setOwnText(engine::Component& c, std::int32_t id) {
    loadWorldTable(c.world(), TableId::OtherInfo);
    if (auto* text = c.node().get<engine::Text>())
        text->setText(otherInfo::getInfo(c.world(), id));
    else
        c.log().warn(c.typeName(), " on ", c.node().path(), " has no text");
}
}  // namespace

void ShowText::awake() {
    // The display that awakes last replaces any earlier one.
    world().classState<CaptionStatics>().instance = this;
    itemNameShow = node().find("item");
    root = node().find("root");
}

ShowText* ShowText::instance(engine::World& world) {
    return world.classState<CaptionStatics>().instance.get();
}

void ShowText::showText(const std::string& itemName) {
    if (!itemNameShow || !root) {
        log().warn("ShowText ", node().path(), " lacks item or root");
        return;
    }
    clearCaption();
    engine::Node* caption = world().instantiate(*itemNameShow, root.get());
    if (!caption) return;
    caption->setActive(true);
    // Recorded only once a caption exists, since clearText compares against it to decide whether
    // the caption belongs to the item that left.
    shownItem_ = itemName;
    loadWorldTable(world(), TableId::ItemPro);
    if (auto* text = caption->get<engine::Text>())
        text->setText(readItemData::getInfo(world(), itemName));
}

void ShowText::clearText(const std::string& itemName) {
    // clearCaption uses root without a test, so its callers make sure of it first.
    if (root && !shownItem_.empty() && shownItem_ == itemName) clearCaption();
}

void ShowText::clearCaption() {
    for (engine::Node* old : root->children())
        world().destroyImmediate(old);
    shownItem_.clear();
}

void showText::describe(engine::Fields& f) {
    f("id", id);
}

void showText::awake() {
    setOwnText(*this, id);
}

void showInfoText::describe(engine::Fields& f) {
    f("infoID", infoID);
}

void showInfoText::awake() {
    const std::string& name = node().name();
    // The node's name outranks infoID: a node called "Text_证物" shows text 38 whatever its infoID
    // says.
    setOwnText(*this, name == "Text_证物"   ? kEvidenceHeading
                      : name == "Text_线索" ? kClueHeading
                                            : infoID);
}

}  // namespace game
