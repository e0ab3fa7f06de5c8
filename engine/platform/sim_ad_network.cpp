/*
 * Plays an advert network inside the game, deciding loads and shows from settings, a seeded
 * generator and outcomes queued by scripts. Requests do not call listeners directly: they queue
 * answers through later(), and poll() fires those that are due, so nothing is answered unless
 * poll() keeps being called. Each pair of kind and placement has a slot with its listener and
 * ready flag, while at most one full-screen advert is held in screen_. Play scripts steer and
 * check all this through command().
 */
#include "engine/platform/sim_ad_network.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Answers that the SDK itself gives at once still come from poll(), one frame's work later.
constexpr double kPrompt = 0;
// The network's generator is its own, so adverts never shift the game's random draws.
constexpr std::uint64_t kSeedSalt = 0x5eedad5;

std::vector<std::string> splitWords(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// These are the words of the script commands; kindName() gives the same ones back for messages, so
// the two must agree.
std::optional<AdKind> kindNamed(const std::string& word) {
    if (word == "banner") return AdKind::Banner;
    if (word == "interstitial") return AdKind::Interstitial;
    if (word == "video") return AdKind::Rewarded;
    if (word == "native") return AdKind::Native;
    return std::nullopt;
}

const char* kindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "video";
        case AdKind::Native:
            return "native";
    }
    return "?";
}

std::optional<SimAdNetwork::ShowOutcome> outcomeNamed(const std::string& word) {
    using O = SimAdNetwork::ShowOutcome;
    if (word == "complete" || word == "close") return O::Complete;
    if (word == "skip") return O::Skip;
    if (word == "play-fail") return O::PlayFail;
    if (word == "show-fail") return O::ShowFail;
    if (word == "reward-twice") return O::RewardTwice;
    return std::nullopt;
}

std::optional<float> fraction(const std::string& s) {
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // The whole string has to be a number, so "0.5x" is refused. The range test is written as a
    // negation so that NaN, which fails both comparisons, is refused too.
    if (s.empty() || *end || !(v >= 0 && v <= 1)) return std::nullopt;
    return v;
}

}  // namespace

// Leaves the settings unset, so that settings() reads them on first use and applies the overrides
// then.
SimAdNetwork::SimAdNetwork(Resources& resources, Log& log, std::uint64_t seed,
                           SimAdOverrides overrides)
    : resources_(resources), log_(log), random_(seed ^ kSeedSalt), overrides_(overrides) {}

// Settings handed in count as already read: neither the file nor any overrides are consulted.
SimAdNetwork::SimAdNetwork(SimAdSettings settings, Resources& resources, Log& log,
                           std::uint64_t seed)
    : resources_(resources), log_(log), random_(seed ^ kSeedSalt), settings_(settings) {}

void SimAdNetwork::attach(World& world) {
    world_ = &world;
    views_.attach(world, resources_);
}

// Const, yet it hands out a writable reference to the cached settings; the "fill" command changes
// them through it. Overrides apply to the defaults as well as to a file.
SimAdSettings& SimAdNetwork::settings() const {
    if (!settings_) {
        // Read on first use: a game that never starts its adverts never asks for the file.
        settings_ = resources_.exists("config/ads_sim", {".json"}) ? readSimAdSettings(resources_)
                                                                   : SimAdSettings{};
        applyOverrides(*settings_, overrides_);
    }
    return *settings_;
}

double SimAdNetwork::now() const {
    // Unscaled time keeps adverts running while the game is paused or slowed. Before attach() the
    // clock stands at 0, so prompt answers still fire and delayed ones wait.
    return world_ ? world_->time().unscaledTime : 0;
}

SimAdNetwork::Slot& SimAdNetwork::slot(AdKind kind, const std::string& placement) {
    return slots_[{kind, placement}];
}

const SimAdNetwork::Slot* SimAdNetwork::findSlot(AdKind kind, const std::string& placement) const {
    auto it = slots_.find({kind, placement});
    return it == slots_.end() ? nullptr : &it->second;
}

// The running order number settles ties, so answers due at the same moment fire in the order they
// were queued.
void SimAdNetwork::later(double delay, std::function<void()> fire) {
    pending_.push_back({now() + delay, nextOrder_++, std::move(fire)});
}

void SimAdNetwork::notify(AdKind kind, const std::string& placement, double delay,
                          AdListener::Event AdListener::*event) {
    // The listener is looked up when the answer fires, not when it is queued, so one set in the
    // meantime gets the call and an unset event is skipped.
    later(delay, [this, kind, placement, event] {
        const Slot* s = findSlot(kind, placement);
        if (s && s->listener.*event) (s->listener.*event)(placement);
    });
}

void SimAdNetwork::notifyFailure(AdKind kind, const std::string& placement, double delay,
                                 AdListener::Failure AdListener::*event, std::string error) {
    later(delay, [this, kind, placement, event, error] {
        const Slot* s = findSlot(kind, placement);
        if (s && s->listener.*event) (s->listener.*event)(placement, error);
    });
}

void SimAdNetwork::poll() {
    // Runs first so that a video ending now queues its reward and close in time to be fired by
    // this same poll.
    tickScreen();
    double t = now();
    // Listeners may ask for more: take what is due first, then fire it in order.
    std::vector<Pending> due;
    // With t at 5 and answers due at 3, 7 and 5, the one at 7 stays pending and the other two are
    // taken out.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [t](const Pending& p) { return p.due > t; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Whatever a listener queues here lands in pending_ and waits for the next poll, so a listener
    // that keeps asking for adverts cannot trap this loop.
    for (auto& p : due)
        p.fire();
}

// Start-up and consent.

void SimAdNetwork::initialize(const std::string& appId, const std::string&,
                              AdInitListener listener) {
    log_.info("simulated adverts: initialising app ", appId, " on channel ", channel_);
    SimAdSettings& s = settings();
    // The outcome is fixed at the call; initialized_ changes only when the answer fires.
    bool fails = s.initFails;
    later(s.initSeconds, [this, listener, fails] {
        initialized_ = !fails;
        if (fails && listener.failed) listener.failed("simulated initialisation failure");
        if (!fails && listener.succeeded) listener.succeeded();
    });
}

bool SimAdNetwork::isEuTraffic() const {
    return settings().euTraffic;
}

int SimAdNetwork::consentLevel() const {
    return settings().consentLevel;
}

void SimAdNetwork::showConsentDialog(std::function<void()> answered) {
    // The stored callback doubles as the sign that the dialog is open: back() and the "consent
    // agree" command both test it.
    consentAnswered_ = std::move(answered);
    views_.showScreen("consent", {{"agree", [this] { answerConsent(); }}});
}

void SimAdNetwork::answerConsent() {
    // The button and the script command both end here, so an answer given twice is passed on once.
    if (!consentAnswered_) return;
    views_.removeScreen();
    later(kPrompt, std::move(consentAnswered_));
    // A moved-from function may still test as set, and the dialog would then seem to be open.
    consentAnswered_ = nullptr;
}

int SimAdNetwork::screenWidth() const {
    return settings().screenWidth;
}

int SimAdNetwork::screenHeight() const {
    return settings().screenHeight;
}

void SimAdNetwork::setListener(AdKind kind, const std::string& placement, AdListener listener) {
    slot(kind, placement).listener = std::move(listener);
}

// Loads.

void SimAdNetwork::startLoad(AdKind kind, const std::string& placement) {
    // Counts requests, including those that fail or get no answer.
    ++loads_[index(kind)];
    slot(kind, placement);
    LoadOutcome outcome = LoadOutcome::Fill;
    auto& scripted = scriptedLoads_[index(kind)];
    const SimAdKindSettings& k = kind == AdKind::Banner         ? settings().banner
                                 : kind == AdKind::Interstitial ? settings().interstitial
                                 : kind == AdKind::Rewarded     ? settings().rewarded
                                                                : settings().native;
    // Every load draws, so a scripted answer does not shift the fill of later ones.
    bool filled = random_.value() < k.fill;
    // Scripted outcomes are used up oldest first and take precedence over the draw. Without one, a
    // fill of 0.25 turns a draw of 0.1 into an advert and a draw of 0.4 into "no fill".
    if (!scripted.empty()) {
        outcome = scripted.front();
        scripted.pop_front();
    } else if (!filled) {
        outcome = LoadOutcome::Fail;
    }
    // Nothing is queued, so the listener hears neither success nor failure.
    if (outcome == LoadOutcome::NoAnswer) return;
    if (outcome == LoadOutcome::Fail) {
        notifyFailure(kind, placement, k.loadSeconds, &AdListener::loadFailed, "no fill");
        return;
    }
    later(k.loadSeconds, [this, kind, placement] {
        // Set before the listener is told, so that it can show the advert straight from its loaded
        // callback.
        slot(kind, placement).ready = true;
        // A banner asked for before it was loaded appears now, at the position last given. Its
        // shown event is only queued, so the listener hears loaded first.
        if (kind == AdKind::Banner) {
            bannerLoaded_ = true;
            if (bannerWanted_) showBanner(placement, std::nullopt);
        }
        const Slot* s = findSlot(kind, placement);
        if (s && s->listener.loaded) s->listener.loaded(placement);
    });
}

void SimAdNetwork::load(AdKind kind, const std::string& placement, const AdExtras&) {
    if (kind == AdKind::Banner) {
        // A banner loaded this way reuses the height of the last loadBanner() call.
        loadBanner(placement, screenWidth(), bannerHeightPx_);
        return;
    }
    startLoad(kind, placement);
}

bool SimAdNetwork::isReady(AdKind kind, const std::string& placement) const {
    // Looks without creating: a placement never loaded or listened to is simply not ready.
    const Slot* s = findSlot(kind, placement);
    return s && s->ready;
}

void SimAdNetwork::discardCached(AdKind kind, const std::string& placement) {
    if (auto it = slots_.find({kind, placement}); it != slots_.end()) it->second.ready = false;
}

// Banners.

void SimAdNetwork::loadBanner(const std::string& placement, int, int heightPx) {
    // There is one banner at a time, and showBanner() puts up only the placement loaded last.
    bannerPlacement_ = placement;
    // A height of zero or less becomes one pixel.
    bannerHeightPx_ = std::max(heightPx, 1);
    startLoad(AdKind::Banner, placement);
}

void SimAdNetwork::showBanner(const std::string& placement,
                              std::optional<BannerPosition> firstPosition) {
    if (firstPosition) bannerPosition_ = *firstPosition;
    // Remembered even when nothing is loaded yet; the load's completion checks it and calls back
    // here.
    bannerWanted_ = true;
    if (!bannerLoaded_ || placement != bannerPlacement_) return;  // shows once loaded
    // Only going from hidden to visible counts as a show. A repeated call just passes on the
    // current position and height.
    if (!views_.bannerVisible()) {
        ++shows_[index(AdKind::Banner)];
        notify(AdKind::Banner, placement, kPrompt, &AdListener::shown);
    }
    views_.showBanner(bannerPosition_ == BannerPosition::Top, bannerHeightPx_, screenHeight());
}

void SimAdNetwork::hideBanner(const std::string&) {
    // Also stops a load still under way from bringing the banner up. The loaded state stays, so a
    // later showBanner() needs no new load.
    bannerWanted_ = false;
    views_.hideBanner();
}

// Full-screen adverts.

std::optional<SimAdNetwork::ShowOutcome> SimAdNetwork::takeScripted(AdKind kind) {
    auto& q = scriptedShows_[index(kind)];
    if (q.empty()) return std::nullopt;
    ShowOutcome o = q.front();
    q.pop_front();
    return o;
}

void SimAdNetwork::show(AdKind kind, const std::string& placement, const AdExtras&) {
    if (kind == AdKind::Banner) {
        showBanner(placement, std::nullopt);
        return;
    }
    if (kind == AdKind::Native) {
        log_.warn("simulated adverts: native adverts are rendered, not shown");
        return;
    }
    auto fail = [&](const char* why) {
        notifyFailure(kind, placement, kPrompt, &AdListener::showFailed, why);
    };
    // Refused before the slot is touched, so an advert already loaded for this placement stays
    // ready.
    if (screen_) return fail("another advert is on screen");
    Slot& s = slot(kind, placement);
    if (!s.ready) return fail("no advert loaded");
    auto& q = scriptedShows_[index(kind)];
    // A scripted show failure is consumed before the ready flag is cleared, so the loaded advert
    // can be shown at the next try. Other outcomes stay queued until the advert is on screen.
    if (!q.empty() && q.front() == ShowOutcome::ShowFail) {
        q.pop_front();
        return fail("simulated show failure");
    }
    // Each load pays for one show; the next needs a new load.
    s.ready = false;
    ++shows_[index(kind)];
    screen_ = OnScreen{kind, placement, now(), false};
    if (kind == AdKind::Interstitial) {
        views_.showScreen("interstitial",
                          {{"close", [this] { finishShowing(ShowOutcome::Complete); }}});
        // Hidden until tickScreen() finds the countdown over.
        views_.setButtonShown("close", false);
    } else {
        views_.showScreen("video", {{"watch", [this] { finishShowing(ShowOutcome::Complete); }},
                                    {"skip", [this] { finishShowing(ShowOutcome::Skip); }}});
    }
    // Sets the countdown at once, without waiting for the next poll; an interstitial with no
    // countdown gets its close button here.
    tickScreen();
    notify(kind, placement, kPrompt, &AdListener::shown);
    // Comes after the shown event is queued, so that the listener hears shown before reward, close
    // or failure.
    if (auto scripted = takeScripted(kind)) finishShowing(*scripted);
}

void SimAdNetwork::finishShowing(ShowOutcome outcome) {
    // Buttons, the back key, the video's end and scripts can all finish an advert; whichever comes
    // second finds nothing to do.
    if (!screen_) return;
    // Copied because the reset destroys the original, while resolve() still needs its kind and
    // placement.
    OnScreen shown = *screen_;
    screen_.reset();
    views_.removeScreen();
    resolve(shown, outcome);
}

// True means the key press was used up. An interstitial whose countdown is still running uses it
// up without closing; a video is skipped at any moment.
bool SimAdNetwork::back() {
    if (consentAnswered_) return true;  // the dialog waits for its answer
    if (!screen_) return false;
    if (screen_->kind == AdKind::Rewarded)
        finishShowing(ShowOutcome::Skip);
    else if (screen_->closable)
        finishShowing(ShowOutcome::Complete);
    return true;
}

void SimAdNetwork::resolve(OnScreen shown, ShowOutcome outcome) {
    const AdKind k = shown.kind;
    const std::string& p = shown.placement;
    bool video = k == AdKind::Rewarded;
    // Turns an ending into events. A video that completes gives rewarded then closed, RewardTwice
    // gives rewarded, rewarded, closed through the fall-through, and Skip gives closed alone. An
    // interstitial never gives a reward.
    switch (outcome) {
        case ShowOutcome::RewardTwice:
            if (video) notify(k, p, kPrompt, &AdListener::rewarded);
            [[fallthrough]];
        case ShowOutcome::Complete:
            if (video) notify(k, p, kPrompt, &AdListener::rewarded);
            notify(k, p, kPrompt, &AdListener::closed);
            break;
        case ShowOutcome::Skip:
            notify(k, p, kPrompt, &AdListener::closed);
            break;
        case ShowOutcome::PlayFail:
        case ShowOutcome::ShowFail:
            notifyFailure(k, p, kPrompt, &AdListener::playFailed, "simulated play failure");
            break;
    }
}

void SimAdNetwork::tickScreen() {
    if (!screen_) return;
    double shownFor = now() - screen_->shownAt;
    if (screen_->kind == AdKind::Interstitial) {
        // Rounding up shows a started second as a whole one: with a countdown of 5 and 1.2 seconds
        // gone, 3.8 are left and the player sees 4.
        double left = settings().interstitialCountdown - shownFor;
        views_.setCountdown(int(std::ceil(left)));
        // The flag makes this happen once, and back() reads it to know whether it may close the
        // advert.
        if (left <= 0 && !screen_->closable) {
            screen_->closable = true;
            views_.setButtonShown("close", true);
        }
        // An interstitial stays until it is closed, unlike a video, which ends by itself below.
        return;
    }
    double left = settings().videoSeconds - shownFor;
    views_.setCountdown(int(std::ceil(left)));
    if (left <= 0) finishShowing(ShowOutcome::Complete);  // the video played to its end
}

// Native adverts.

void SimAdNetwork::renderNative(const std::string& placement, const NativeAdLayout& layout) {
    Slot& s = slot(AdKind::Native, placement);
    if (!s.ready) {
        log_.warn("simulated adverts: no native advert loaded for ", placement);
        return;
    }
    // Rendering uses up the load, as showing does for full-screen adverts.
    s.ready = false;
    ++shows_[index(AdKind::Native)];
    // Only the outer rectangle of the layout is used; the places of its inner elements play no
    // part here.
    const NativeAdElement& w = layout.whole;
    views_.showNative(w.x, w.y, w.width, w.height, screenWidth(), screenHeight());
    notify(AdKind::Native, placement, kPrompt, &AdListener::shown);
}

void SimAdNetwork::removeNativeView(const std::string&) {
    views_.removeNative();
}

// Commands from play scripts and tests.

bool SimAdNetwork::command(const std::string& words, std::string& error) {
    auto w = splitWords(words);
    if (w.empty()) {
        error = "ads: no command";
        return false;
    }
    // "expect" and "consent" are taken first because they are not advert kinds and would be
    // refused below.
    if (w[0] == "expect") return expectCommand(w, error);
    if (w[0] == "consent" && w.size() == 2 && w[1] == "agree") {
        if (!consentAnswered_) {
            error = "ads: no consent dialog is open";
            return false;
        }
        answerConsent();
        return true;
    }
    auto kind = kindNamed(w[0]);
    if (!kind) {
        error = "ads: unknown advert kind '" + w[0] + "' (banner, interstitial, video, native)";
        return false;
    }
    return kindCommand(*kind, w, error);
}

bool SimAdNetwork::kindCommand(AdKind kind, const std::vector<std::string>& w, std::string& error) {
    // For example "video fill 0.5". The new share holds for loads started from now on, since
    // startLoad() makes its draw at the request.
    if (w.size() == 3 && w[1] == "fill") {
        auto f = fraction(w[2]);
        if (!f) {
            error = "ads: fill needs a number from 0 to 1, not '" + w[2] + "'";
            return false;
        }
        SimAdSettings& s = settings();
        // The order must match index(): banner, interstitial, rewarded, native. Otherwise the
        // command changes another kind's fill.
        SimAdKindSettings* k[] = {&s.banner, &s.interstitial, &s.rewarded, &s.native};
        k[index(kind)]->fill = *f;
        return true;
    }
    if (w.size() != 2) {
        error = "ads: '" + w[0] + "' needs one outcome";
        return false;
    }
    if (w[1] == "load-fail" || w[1] == "no-answer") {
        // Queued per kind for the next load, whatever its placement; repeating the command scripts
        // several loads in a row.
        scriptedLoads_[index(kind)].push_back(w[1] == "load-fail" ? LoadOutcome::Fail
                                                                  : LoadOutcome::NoAnswer);
        return true;
    }
    auto outcome = outcomeNamed(w[1]);
    // Banners and native adverts have no ending to script, so outcome words are refused for them.
    bool fullScreen = kind == AdKind::Interstitial || kind == AdKind::Rewarded;
    if (!outcome || !fullScreen) {
        error = "ads: unknown outcome '" + w[1] + "' for " + kindName(kind);
        return false;
    }
    // An advert of this kind already on screen ends now with the outcome; otherwise the outcome
    // waits for the next show. ShowFail is always queued, because an advert on screen can no
    // longer fail to appear.
    if (showing(kind) && *outcome != ShowOutcome::ShowFail)
        finishShowing(*outcome);
    else
        scriptedShows_[index(kind)].push_back(*outcome);
    return true;
}

bool SimAdNetwork::expectCommand(const std::vector<std::string>& w, std::string& error) {
    // A wrong number of words leaves the kind empty, and the test below then stops at its first
    // part before it reads words that are not there.
    auto kind = w.size() == 4 ? kindNamed(w[1]) : std::nullopt;
    char* end = nullptr;
    long n = w.size() == 4 ? std::strtol(w[3].c_str(), &end, 10) : 0;
    // The count must be a complete decimal number: "2x" leaves text unread, and an empty word is
    // caught separately because nothing is left unread in it.
    if (!kind || (w[2] != "loads" && w[2] != "shows") || !end || *end || w[3].empty()) {
        error = "ads: expect KIND loads|shows N";
        return false;
    }
    int actual = w[2] == "loads" ? loads(*kind) : shows(*kind);
    if (actual == n) return true;
    error = std::string("ads: ") + kindName(*kind) + " " + w[2] + " " + std::to_string(actual) +
            ", expected " + w[3];
    return false;
}

}  // namespace engine
