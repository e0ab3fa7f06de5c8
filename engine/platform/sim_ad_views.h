#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node_ref.h"

namespace engine {

class Node;
class Resources;
class World;

// What the simulated advert network puts on screen: nodes under an overlay canvas above every
// other canvas, kept across scene loads. Each view is built from its template under
// "Prefabs/ads/" (a bare stand-in when the content has none) and its buttons call back.
class SimAdViews {
  public:
    using Buttons = std::vector<std::pair<std::string, std::function<void()>>>;

    void attach(World& world, Resources& resources);

    // A full-screen advert or dialog, named `name`, replacing the one shown.
    void showScreen(const std::string& name, const Buttons& buttons);
    void removeScreen();
    void setCountdown(int seconds);  // the screen's "countdown" text
    void setButtonShown(const std::string& button, bool shown);

    // The banner strip at the bottom or top, `heightPx` of a screen `screenHeightPx` high.
    void showBanner(bool top, int heightPx, int screenHeightPx);
    void hideBanner();
    bool bannerVisible() const;

    // A native advert at a rectangle in screen pixels (origin top left).
    void showNative(int x, int y, int width, int height, int screenWidthPx, int screenHeightPx);
    void removeNative();

  private:
    Node* overlay();
    Node* build(const std::string& name, const Buttons& buttons);
    std::pair<float, float> canvasSize();

    World* world_ = nullptr;
    Resources* resources_ = nullptr;
    NodeRef overlay_, screen_, banner_, native_;
};

}  // namespace engine
