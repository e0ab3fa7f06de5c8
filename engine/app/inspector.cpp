/*
 * Draws a text overlay that describes the node under the pointer. The first toggle() builds the
 * overlay's nodes in the world, and later ones show or hide them. While shown, update() asks the
 * event system what lies under the pointer, has describe() turn it into text and a tap step, and
 * copies the text into the label. The world must outlive the inspector, whose destructor removes
 * the overlay from it.
 */
#include "engine/app/inspector.h"

#include "engine/app/tap_recorder.h"
#include "engine/input/event_system.h"
#include "engine/scene/component.h"
#include "engine/scene/field_json.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

constexpr int kOverlaySortOrder = 10000;  // above every canvas of the game
constexpr std::size_t kMaxValueChars = 48;

std::string shortValue(const nlohmann::json& value) {
    // Cuts long values to 48 characters in all: the first 45 and three dots.
    std::string s = value.dump();
    return s.size() > kMaxValueChars ? s.substr(0, kMaxValueChars - 3) + "..." : s;
}

const Node* rootOf(const Node& n) {
    const Node* root = &n;
    while (root->parent())
        root = root->parent();
    return root;
}

}  // namespace

Inspector::Inspector(World& world) : world_(world) {}

Inspector::~Inspector() {
    if (Node* overlay = overlay_.get()) world_.destroyImmediate(overlay);
}

std::string Inspector::describe(World& world, Vec2 p, std::string& step) {
    step = TapRecorder::tapStep(world, p);
    Node* hit = world.events().hitTest(p);
    if (!hit) return "nothing under the pointer; " + step;
    // The node that would take the click is described rather than the one hit, so pointing at a
    // caption inside a button shows the button.
    Node* handler = world.events().handlerFor(hit, PointerKind::Click);
    Node* node = handler ? handler : hit;
    std::string out = node->path() + "    " + step;
    for (std::size_t i = 0; i < node->componentCount(); ++i) {
        Component* c = node->component(i);
        Fields fields;
        c->describe(fields);
        out += "\n" + c->typeName() + ":";
        for (const Field& f : fields.list())
            out += " " + std::string(f.name) + "=" + shortValue(writeField(f, rootOf(*node)));
    }
    return out;
}

void Inspector::buildOverlay() {
    Node* overlay = world_.createNode("Inspector");
    overlay->add<Canvas>()->sortOrder = kOverlaySortOrder;
    // Scene changes must not take the overlay away while it is in use.
    world_.dontDestroyOnLoad(overlay);
    Node* panel = world_.createNode("panel", overlay);
    panel->setSize({1334, 200});
    panel->setPosition(0, -275);
    auto* shade = panel->add<Image>();
    shade->color = Color{0, 0, 0, 0.75f};
    // A shade that caught the pointer would itself become the node described.
    shade->raycastTarget = false;
    Node* label = world_.createNode("text", panel);
    label->setSize({1300, 190});
    auto* text = label->add<Text>();
    text->size = 18;
    text->align = "left";
    text->valign = "top";
    // Markup inside field values has to appear as written.
    text->richText = false;
    overlay_ = overlay;
    label_ = label;
}

void Inspector::toggle() {
    shown_ = !shown_;
    if (shown_ && !overlay_) buildOverlay();
    if (Node* overlay = overlay_.get()) overlay->setActive(shown_);
    if (shown_) update();
}

void Inspector::update() {
    if (!shown_) return;
    text_ = describe(world_, world_.events().pointerPosition(), step_);
    if (Node* label = label_.get())
        if (auto* t = label->get<Text>()) t->value = text_;
}

}  // namespace engine
