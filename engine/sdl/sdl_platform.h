#pragma once

#include <optional>
#include <string>

#include "engine/platform/platform.h"

namespace engine::sdl {

// Device services through SDL: preferred locale, preference path, the system browser, the
// clipboard. Each but the clipboard has an override from the command line.
class SdlPlatform : public Platform {
  public:
    struct Settings {
        std::string language;           // "" : SDL_GetPreferredLocales
        std::string dataDir;            // "" : SDL_GetPrefPath
        std::optional<bool> reachable;  // none: any network interface up
    };
    explicit SdlPlatform(Settings settings);

    std::string systemLanguage() const override;
    LocalDateTime localTime() const override { return currentLocalTime(); }
    bool internetReachable() const override;
    std::string dataDir() const override { return dataDir_; }
    bool isWindowsDesktop() const override;
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    // The clipboard; SDL has no share sheet on a desktop.
    bool shareText(const std::string& text) override;

  protected:
    bool openCheckedUrl(const std::string& url) override;

  private:
    Settings settings_;
    std::string dataDir_;
    bool quit_ = false;
};

// ("zh", "CN") -> "zh-CN"; ("ja", "") -> "ja"; "zh_Hant" style language codes become "zh-Hant".
std::string localeTag(const char* language, const char* country);

}  // namespace engine::sdl
