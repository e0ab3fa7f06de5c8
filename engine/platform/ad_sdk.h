#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The advertising mediation SDK as the game sees it. A phone build puts the vendor's adapter
// behind this; desktop runs and tests use the simulated network. Every listener runs from poll(),
// which the loop calls once a frame on the frame thread, never from inside another call.
enum class AdKind { Banner, Interstitial, Rewarded, Native };
enum class BannerPosition { Bottom, Top };

using AdExtras = std::map<std::string, std::string>;

// The events of one kind of advert; unset members are not called. `placement` names the advert.
struct AdListener {
    using Event = std::function<void(const std::string& placement)>;
    using Failure = std::function<void(const std::string& placement, const std::string& error)>;
    Event loaded;
    Failure loadFailed;
    Event shown;  // impression
    Failure showFailed;
    Event clicked;
    Event closed;
    Failure playFailed;
    Event rewarded;   // rewarded videos: the reward is earned
    Event refreshed;  // banners
    Failure refreshFailed;
};

struct AdInitListener {
    std::function<void()> succeeded;
    std::function<void(const std::string& error)> failed;
};

// Where the parts of a native advert go, in screen pixels.
struct NativeAdElement {
    int x = 0, y = 0, width = 0, height = 0;
    int textSize = 17;
    std::string background = "#ffffff";
    std::string textColour = "#000000";
};
struct NativeAdLayout {
    NativeAdElement whole, icon, mainImage, title, description, callToAction, logo;
};

class AdSdk {
  public:
    virtual ~AdSdk() = default;

    // Start-up: set channel, custom data and logging first; initialisation goes on in the
    // background and only reports to the listener.
    virtual void setChannel(const std::string& channel) = 0;
    virtual void setCustomData(const AdExtras& data) = 0;
    virtual void setDebugLogging(bool on) = 0;
    virtual void initialize(const std::string& appId, const std::string& appKey,
                            AdInitListener listener) = 0;

    // Consent: the SDK's own dialog; `answered` runs once the user has answered it.
    virtual bool isEuTraffic() const = 0;
    virtual int consentLevel() const = 0;
    virtual void showConsentDialog(std::function<void()> answered) = 0;

    // The screen the adverts are laid out on, in pixels.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;

    // Each kind has one listener per placement; setting it again replaces it.
    virtual void setListener(AdKind kind, const std::string& placement, AdListener listener) = 0;

    // Banners: loaded at a size, shown the first time at a position and later where they were.
    virtual void loadBanner(const std::string& placement, int widthPx, int heightPx) = 0;
    virtual void showBanner(const std::string& placement,
                            std::optional<BannerPosition> firstPosition) = 0;
    virtual void hideBanner(const std::string& placement) = 0;

    // Interstitials, rewarded videos and native adverts.
    virtual void load(AdKind kind, const std::string& placement, const AdExtras& extras) = 0;
    virtual bool isReady(AdKind kind, const std::string& placement) const = 0;
    virtual void show(AdKind kind, const std::string& placement, const AdExtras& extras) = 0;

    // Rewarded videos: per-network settings (network number -> JSON text), custom data for a
    // placement, and dropping a cached advert so the next load fetches a fresh one.
    virtual void setNetworkSettings(const std::map<std::string, std::string>& settings) = 0;
    virtual void setPlacementCustomData(const std::string& placement, const AdExtras& data) = 0;
    virtual void discardCached(AdKind kind, const std::string& placement) = 0;

    // Native adverts: extras for the next loads, drawing into a laid-out view, removing it.
    virtual void setLocalExtras(const std::string& placement, const AdExtras& extras) = 0;
    virtual void renderNative(const std::string& placement, const NativeAdLayout& layout) = 0;
    virtual void removeNativeView(const std::string& placement) = 0;

    // Delivers the events that are due.
    virtual void poll() = 0;

    // The back button while an advert or the SDK's own dialog covers the game: closes or skips
    // the advert as its own close button would. True when something of the SDK was on screen
    // (the press is then used up, even when the advert cannot be closed yet).
    virtual bool back() { return false; }
};

}  // namespace engine
