#pragma once

#include <string>
#include <vector>

namespace engine {

class Log;

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;           // 0 = Sunday
    int utcOffsetSeconds = 0;  // local time minus UTC at that moment (east of Greenwich > 0)
};

// What a notch, a camera hole or rounded corners cover: canvas points in from each edge of the
// letterboxed canvas.
struct SafeArea {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SafeArea&) const = default;
};

// The device services the game asks for. One implementation per backend; every call is cheap
// and made on the frame thread.
class Platform {
  public:
    virtual ~Platform() = default;

    // The preferred system language as a BCP 47 tag: "zh-Hans-CN", "zh-TW", "ja-JP", "en-US".
    virtual std::string systemLanguage() const = 0;
    virtual LocalDateTime localTime() const = 0;
    virtual bool internetReachable() const = 0;
    virtual std::string dataDir() const = 0;
    virtual bool isWindowsDesktop() const = 0;
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;

    // Opens http and https addresses in the system browser; anything else is refused with a
    // diagnostic.
    bool openUrl(const std::string& url, Log& log);

    // Hands a text to the system for the player to pass on: a desktop puts it on the clipboard,
    // a phone backend opens the system's share sheet with it. False when the system refused it.
    virtual bool shareText(const std::string& text) = 0;

    // The backend sets it from what the system reports (and again when the screen turns); a
    // desktop run simulates one with --safe-area.
    SafeArea safeArea() const { return safeArea_; }
    void setSafeArea(SafeArea area) { safeArea_ = area; }

  protected:
    virtual bool openCheckedUrl(const std::string& url) = 0;

  private:
    SafeArea safeArea_;
};

// Wall-clock local time of this machine.
LocalDateTime currentLocalTime();

// The user's data folder for the game when none is given: $XDG_DATA_HOME/sleuth or
// ~/.local/share/sleuth.
std::string defaultDataDir();

}  // namespace engine
