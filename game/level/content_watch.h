#pragma once

#include "engine/app/content_watcher.h"

namespace engine {
class World;
}

namespace game {

// For authors (--watch): twice a second, looks for content files that changed; then lints the
// content, its problems going to the console, and reloads it (see reloadContent), the panel on
// top built again from its saved state.
class ContentWatch {
  public:
    explicit ContentWatch(engine::World& world);
    ~ContentWatch();
    ContentWatch(const ContentWatch&) = delete;
    ContentWatch& operator=(const ContentWatch&) = delete;

    // Looks now; true when something changed and was reloaded.
    bool poll();

  private:
    engine::World& world_;
    engine::ContentWatcher watcher_;
    double nextLook_ = 0;
    int listener_ = 0;
};

}  // namespace game
