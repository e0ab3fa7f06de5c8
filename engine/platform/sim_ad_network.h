#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/platform/ad_sdk.h"
#include "engine/platform/sim_ad_settings.h"
#include "engine/platform/sim_ad_views.h"

namespace engine {

class Log;
class Resources;
class World;

// An advert network of our own for desktop runs and tests. Loads answer after a latency with the
// configured fill, drawn from a generator seeded like the world, so a run with a fixed seed gets
// the same adverts. Shown adverts are drawn on an overlay canvas of the world and answered by
// taps on them or by commands (see command()).
class SimAdNetwork : public AdSdk {
  public:
    // The outcome of an advert that is shown.
    enum class ShowOutcome { Complete, Skip, PlayFail, ShowFail, RewardTwice };
    // The answer to a load.
    enum class LoadOutcome { Fill, Fail, NoAnswer };

    // Settings are read from the content on first use, then the overrides applied.
    SimAdNetwork(Resources& resources, Log& log, std::uint64_t seed, SimAdOverrides overrides = {});
    // Fixed settings (tests).
    SimAdNetwork(SimAdSettings settings, Resources& resources, Log& log, std::uint64_t seed);

    // The world whose clock paces the network and whose overlay shows the adverts.
    void attach(World& world);

    // "video complete|skip|play-fail|show-fail|reward-twice", "interstitial close|..." for the
    // advert on screen or else the next one shown; "KIND load-fail|no-answer" for the next load;
    // "KIND fill F"; "consent agree"; "expect KIND loads|shows N". KIND is banner, interstitial,
    // video or native. False with `error` set when the words make no command or an expectation
    // fails.
    bool command(const std::string& words, std::string& error);

    int loads(AdKind kind) const { return loads_[index(kind)]; }
    int shows(AdKind kind) const { return shows_[index(kind)]; }
    bool initialized() const { return initialized_; }
    bool showing(AdKind kind) const { return screen_ && screen_->kind == kind; }
    bool bannerVisible() const { return views_.bannerVisible(); }
    SimAdSettings& settings() const;

    // The player's answers on the advert views.
    void finishShowing(ShowOutcome outcome);
    void answerConsent();

    // AdSdk.
    void setChannel(const std::string& channel) override { channel_ = channel; }
    void setCustomData(const AdExtras& data) override { customData_ = data; }
    void setDebugLogging(bool on) override { debugLogging_ = on; }
    void initialize(const std::string& appId, const std::string& appKey,
                    AdInitListener listener) override;
    bool isEuTraffic() const override;
    int consentLevel() const override;
    void showConsentDialog(std::function<void()> answered) override;
    int screenWidth() const override;
    int screenHeight() const override;
    void setListener(AdKind kind, const std::string& placement, AdListener listener) override;
    void loadBanner(const std::string& placement, int widthPx, int heightPx) override;
    void showBanner(const std::string& placement,
                    std::optional<BannerPosition> firstPosition) override;
    void hideBanner(const std::string& placement) override;
    void load(AdKind kind, const std::string& placement, const AdExtras& extras) override;
    bool isReady(AdKind kind, const std::string& placement) const override;
    void show(AdKind kind, const std::string& placement, const AdExtras& extras) override;
    void setNetworkSettings(const std::map<std::string, std::string>& settings) override {
        networkSettings_ = settings;
    }
    void setPlacementCustomData(const std::string& placement, const AdExtras& data) override {
        placementData_[placement] = data;
    }
    void discardCached(AdKind kind, const std::string& placement) override;
    void setLocalExtras(const std::string& placement, const AdExtras& extras) override {
        placementData_[placement] = extras;
    }
    void renderNative(const std::string& placement, const NativeAdLayout& layout) override;
    void removeNativeView(const std::string& placement) override;
    void poll() override;
    bool back() override;

  private:
    struct Slot {
        AdListener listener;
        bool ready = false;
    };
    struct OnScreen {
        AdKind kind;
        std::string placement;
        double shownAt = 0;
        bool closable = false;
    };
    struct Pending {
        double due = 0;
        long long order = 0;
        std::function<void()> fire;
    };

    static std::size_t index(AdKind kind) { return std::size_t(kind); }
    double now() const;
    Slot& slot(AdKind kind, const std::string& placement);
    const Slot* findSlot(AdKind kind, const std::string& placement) const;
    void later(double delay, std::function<void()> fire);
    // Queues one listener call of an advert, made with the listener set when it fires.
    void notify(AdKind kind, const std::string& placement, double delay,
                AdListener::Event AdListener::*event);
    void notifyFailure(AdKind kind, const std::string& placement, double delay,
                       AdListener::Failure AdListener::*event, std::string error);
    void startLoad(AdKind kind, const std::string& placement);
    void resolve(OnScreen shown, ShowOutcome outcome);
    void tickScreen();
    std::optional<ShowOutcome> takeScripted(AdKind kind);
    bool kindCommand(AdKind kind, const std::vector<std::string>& words, std::string& error);
    bool expectCommand(const std::vector<std::string>& words, std::string& error);

    Resources& resources_;
    Log& log_;
    Random random_;
    SimAdOverrides overrides_;
    mutable std::optional<SimAdSettings> settings_;  // read on first use
    World* world_ = nullptr;
    SimAdViews views_;

    std::string channel_;
    AdExtras customData_;
    bool debugLogging_ = true;
    bool initialized_ = false;
    std::map<std::string, std::string> networkSettings_;
    std::map<std::string, AdExtras> placementData_;
    std::map<std::pair<AdKind, std::string>, Slot> slots_;
    std::vector<Pending> pending_;
    long long nextOrder_ = 0;
    std::array<int, 4> loads_{}, shows_{};
    std::array<std::deque<LoadOutcome>, 4> scriptedLoads_;
    std::array<std::deque<ShowOutcome>, 4> scriptedShows_;
    std::optional<OnScreen> screen_;
    std::function<void()> consentAnswered_;
    std::string bannerPlacement_;
    bool bannerLoaded_ = false, bannerWanted_ = false;
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
    int bannerHeightPx_ = 180;
};

}  // namespace engine
