#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace engine {

// Platform services without a device: everything comes from settings, so runs are reproducible.
class HeadlessPlatform : public Platform {
  public:
    struct Settings {
        std::string language;  // "" : from $LANG, else "en-US"
        bool reachable = true;
        std::string dataDir;                     // "" : defaultDataDir()
        std::optional<LocalDateTime> fixedTime;  // none: the machine's clock
    };
    explicit HeadlessPlatform(Settings settings);

    std::string systemLanguage() const override { return language_; }
    LocalDateTime localTime() const override;
    bool internetReachable() const override { return settings_.reachable; }
    std::string dataDir() const override { return settings_.dataDir; }
    bool isWindowsDesktop() const override;
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }

    void setReachable(bool r) { settings_.reachable = r; }
    void setLanguage(std::string tag) { language_ = std::move(tag); }
    void setFixedTime(std::optional<LocalDateTime> t) { settings_.fixedTime = t; }
    const std::vector<std::string>& openedUrls() const { return opened_; }

    bool shareText(const std::string& text) override {
        if (!shareWorks_) return false;
        shared_.push_back(text);
        return true;
    }
    // A system without a clipboard or share sheet refuses every text.
    void setShareWorks(bool works) { shareWorks_ = works; }
    const std::vector<std::string>& sharedTexts() const { return shared_; }

  protected:
    bool openCheckedUrl(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

  private:
    Settings settings_;
    std::string language_;
    std::vector<std::string> opened_;
    std::vector<std::string> shared_;
    bool shareWorks_ = true;
    bool quit_ = false;
};

// "zh_CN.UTF-8" -> "zh-CN"; "C" or "POSIX" -> "".
std::string localeToTag(const std::string& posixLocale);

}  // namespace engine
