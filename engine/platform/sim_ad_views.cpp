/*
 * Builds and places the advert nodes in the world, all under one overlay canvas that is created
 * when first needed. Screens, the banner and native adverts share build(), which prefers a
 * template and otherwise makes plain nodes, then wires the callbacks to buttons found by name. A
 * screen or native advert is destroyed and rebuilt each time, while the banner is built once and
 * then shown or hidden. Before attach() there is no world, so nothing is built and the calls have
 * no effect.
 */
#include "engine/platform/sim_ad_views.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

constexpr const char* kOverlayName = "AdOverlay";
constexpr const char* kTemplates = "Prefabs/ads/";
constexpr int kOverlaySortOrder = 100;

// Without a template: a dark sheet that swallows taps, with its buttons in a row.
void buildStandIn(World& world, Node& view, const SimAdViews::Buttons& buttons) {
    view.add<Image>()->color = Color{0.1f, 0.1f, 0.12f, 0.93f};
    // Centres a row of buttons 260 apart: three start at -260, then 0 and 260.
    float x = -float(buttons.size() - 1) * 130;
    for (const auto& [name, fn] : buttons) {
        // The node carries the button's name because build() looks it up by that name to attach
        // the callback.
        Node* b = world.createNode(name, &view);
        b->setSize({220, 72});
        b->setPosition(x, -200);
        b->add<Image>()->color = Color{0.9f, 0.9f, 0.9f, 1};
        b->add<Button>();
        Node* label = world.createNode("Text", b);
        label->setSize({200, 60});
        label->add<Text>()->value = name;
        x += 260;
    }
    // setCountdown() finds this node by its name.
    Node* countdown = world.createNode("countdown", &view);
    countdown->setSize({200, 60});
    countdown->setPosition(560, 320);
    countdown->add<Text>();
}

}  // namespace

void SimAdViews::attach(World& world, Resources& resources) {
    world_ = &world;
    resources_ = &resources;
}

// Returns null until a world is attached. Later calls reuse the same root, which is kept when
// scenes change.
Node* SimAdViews::overlay() {
    if (overlay_ || !world_) return overlay_.get();
    Node* root = world_->createNode(kOverlayName);
    auto* canvas = root->add<Canvas>();
    canvas->sortOrder = kOverlaySortOrder;
    root->setSize({canvas->referenceWidth, canvas->referenceHeight});
    world_->dontDestroyOnLoad(root);
    overlay_ = root;
    return root;
}

std::pair<float, float> SimAdViews::canvasSize() {
    Node* root = overlay();
    auto* canvas = root ? root->get<Canvas>() : nullptr;
    if (!canvas) return {1334, 750};
    return {canvas->referenceWidth, canvas->referenceHeight};
}

Node* SimAdViews::build(const std::string& name, const Buttons& buttons) {
    Node* parent = overlay();
    if (!parent) return nullptr;
    std::string path = kTemplates + name;
    Node* view = nullptr;
    if (resources_->exists(path, {".json"})) view = world_->instantiate(path, parent);
    if (!view) {
        view = world_->createNode(name, parent);
        auto [w, h] = canvasSize();
        view->setSize({w, h});
        buildStandIn(*world_, *view, buttons);
    }
    view->setName(name);
    view->setActive(true);
    for (const auto& [button, fn] : buttons) {
        Node* b = view->find(button);
        auto* click = b ? b->get<Button>() : nullptr;
        if (click)
            click->onClick.add(fn);
        else
            world_->log().warn(path, ": no button ", button);
    }
    return view;
}

void SimAdViews::showScreen(const std::string& name, const Buttons& buttons) {
    removeScreen();
    screen_ = build(name, buttons);
}

// Clearing the reference makes setCountdown() and setButtonShown() do nothing until the next
// screen.
void SimAdViews::removeScreen() {
    if (screen_) world_->destroy(screen_.get());
    screen_.reset();
}

void SimAdViews::setCountdown(int seconds) {
    Node* n = screen_ ? screen_->find("countdown") : nullptr;
    auto* text = n ? n->get<Text>() : nullptr;
    // Zero and below show as empty text. The text is set only when it differs, so calling this
    // repeatedly with the same second costs no update.
    std::string value = seconds > 0 ? std::to_string(seconds) : "";
    if (text && text->value != value) text->setText(value);
}

void SimAdViews::setButtonShown(const std::string& button, bool shown) {
    if (Node* b = screen_ ? screen_->find(button) : nullptr) b->setActive(shown);
}

void SimAdViews::showBanner(bool top, int heightPx, int screenHeightPx) {
    if (!banner_) banner_ = build("banner", {});
    if (!banner_) return;
    auto [w, h] = canvasSize();
    // On a canvas 750 high, 180 of 1500 pixels gives a strip of 90, centred at 330 above or below
    // the middle.
    float height = h * float(heightPx) / float(screenHeightPx);
    banner_->setSize({w, height});
    banner_->setPosition(0, (top ? 1 : -1) * (h - height) / 2);
    banner_->setActive(true);
}

void SimAdViews::hideBanner() {
    if (banner_) banner_->setActive(false);
}

bool SimAdViews::bannerVisible() const {
    return banner_ && banner_->activeInHierarchy();
}

void SimAdViews::showNative(int x, int y, int width, int height, int screenWidthPx,
                            int screenHeightPx) {
    removeNative();
    native_ = build("native", {});
    if (!native_) return;
    auto [w, h] = canvasSize();
    // Goes from a top-left origin with y down to a centred origin with y up, placing the node by
    // its middle. On a 1334x750 canvas for a 2668x1500 screen both scales are 0.5, so a 400x300
    // rectangle at (100, 200) becomes 200x150 at (-517, 200).
    float sx = w / float(screenWidthPx), sy = h / float(screenHeightPx);
    native_->setSize({float(width) * sx, float(height) * sy});
    native_->setPosition((float(x) + float(width) / 2) * sx - w / 2,
                         h / 2 - (float(y) + float(height) / 2) * sy);
}

void SimAdViews::removeNative() {
    if (native_) world_->destroy(native_.get());
    native_.reset();
}

}  // namespace engine
