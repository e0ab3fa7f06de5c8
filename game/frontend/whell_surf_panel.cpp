/*
 * Runs a prize wheel whose result is fixed at the tap and then played out. Click draws a number,
 * WhellSurf turns it into a prize and a target angle, and update drives WhellSurfAnimation until
 * the wheel gets there; only then is the gold paid and the spin taken off the day's count. The
 * spins left, the unlock and the first-run flag live in the game preferences, so they outlast the
 * panel.
 */
#include "game/frontend/whell_surf_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/ads/orvo_ad_manager.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"
#include "game/core/panel_tween.h"
#include "game/frontend/frontend_ui.h"

namespace game {

namespace {

constexpr float kCloseSeconds = 0.4f;
// Both are in turns per second: a spin starts at 5 and eases towards 0.1.
constexpr float kSlowSpeed = 0.1f, kStartSpeed = 5.0f;
// In degrees, and compared with half of the way left, so a spin ends once at most 1 degree
// remains.
constexpr float kHomedWithin = 0.5f;

struct Prize {
    WhellSurfPanel::Award award;
    int gold;
    int firstDraw, lastDraw;    // of 1-100
    int firstAngle, lastAngle;  // target angle, both included
};

// The draws cover 1-100 without gap or overlap, so a row's width is its chance in percent: 21-70
// gives 5 gold half the time. The angles split the circle into sectors of 60 degrees, which must
// match where the wheel shows each prize.
constexpr Prize kPrizes[] = {
    {WhellSurfPanel::Award::GOLD_15, 15, 1, 2, 151, 210},
    {WhellSurfPanel::Award::THINK_YOU, 0, 3, 5, 211, 270},
    {WhellSurfPanel::Award::GOLD_10, 10, 6, 20, -29, 30},
    {WhellSurfPanel::Award::GOLD_5, 5, 21, 70, 91, 150},
    {WhellSurfPanel::Award::GOLD_2, 2, 71, 85, 271, 330},
    {WhellSurfPanel::Award::GOLD_1, 1, 86, 100, 31, 90},
};

float wrap360(float a) {
    // fmod keeps the sign, so -29 needs the added turn to become 331.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// The unsigned angle between two rotations, 0 ... 180.
float angleBetween(float a, float b) {
    float d = std::fabs(wrap360(a) - wrap360(b));
    // Takes the shorter way round: 350 and 10 differ by 340, which gives 20.
    return d > 180 ? 360 - d : d;
}

// The prizes follow the nodes Text_1 to Text_6, not the order of kPrizes; a new language must keep
// that order or the labels name the wrong prizes.
struct WheelTexts {
    const char* prizes[6];
    const char* surf;
    const char* ad;
    const char* left;
    const char* usedUp;
};

const WheelTexts& wheelTexts(LanguageGroup group) {
    static const WheelTexts chinese{
        {"10个金币", "2个金币", "1个金币", "5个金币", "谢谢参与", "15个金币"},
        "点击抽奖",
        "观看视频抽奖",
        "今日剩余次数：",
        "今日次数已用完，明天还有，再来呦!"};
    static const WheelTexts japanese{
        {"10個の金貨", "2個の金貨", "1個の金貨", "5個の金貨", "ありがとう", "15個の金貨"},
        "クリック抽選",
        "抽選ビデオを見ましょう",
        "本日の残り回数：",
        "今日はもう使い終わったから、明日はまた来るよ!"};
    static const WheelTexts other{{"10 Gold", "2 Gold", "1 Gold", "5 Gold", "Thanks", "15 Gold"},
                                  "Click",
                                  "Watch video raffle",
                                  "Today number of remaining：",
                                  "Today's number has been used up, tomorrow will come again!"};
    switch (group) {
        case LanguageGroup::Chinese:
            return chinese;
        case LanguageGroup::Japanese:
            return japanese;
        default:
            return other;
    }
}

}  // namespace

WhellSurfPanel* WhellSurfPanel::instance(engine::World& world) {
    return world.classState<WhellSurfPanelStatics>().instance.get();
}

std::string WhellSurfPanel::dayKey(const engine::LocalDateTime& day) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d%02d%02d", day.year, day.month, day.day);
    return std::string(KEY_GetWhellSurfCount) + digits;
}

WhellSurfPanel::Award WhellSurfPanel::WhellSurf(engine::World& world, int& num) {
    for (const Prize& p : kPrizes) {
        if (num < p.firstDraw || num > p.lastDraw) continue;
        // The upper bound of range is exclusive, hence the + 1. A draw of 12 falls in 6-20, so the
        // angle comes from -29 to 30, and a drawn -10 is passed back as 350.
        int angle = world.random().range(p.firstAngle, p.lastAngle + 1);
        num = angle < 0 ? angle + 360 : angle;
        return p.award;
    }
    world.log().warn("WhellSurfPanel: draw ", num, " is outside 1-100");
    // This angle lies in the THINK_YOU sector, 211-270, so the wheel and the award still agree.
    num = 240;
    return Award::THINK_YOU;
}

int WhellSurfPanel::goldOf(Award a) {
    for (const Prize& p : kPrizes)
        if (p.award == a) return p.gold;
    return 0;
}

void WhellSurfPanel::awake() {
    world().classState<WhellSurfPanelStatics>().instance = this;
    engine::Node& n = node();
    root = n.find("root");
    btn_back = n.find("root/Button_Back");
    btn_surf = n.find("root/Button_Surf");
    btn_ad = n.find("root/Button_AD");
    image_light_indicator_red = n.find("root/Root_WhellSurf/frame_left/light_indicator_red");
    image_light_indicator_green = n.find("root/Root_WhellSurf/frame_left/light_indicator_green");
    image_whell = n.find("root/Root_WhellSurf/Image_WhellSurf");
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = image_whell ? image_whell->find("Text_" + std::to_string(i + 1)) : nullptr;
    text_surf = n.find("root/Button_Surf/Text");
    text_ad = n.find("root/Button_AD/Text");
    text_left = n.find("root/Text_left");
    for (engine::NodeRef* b : {&btn_back, &btn_surf, &btn_ad})
        frontend::onTap(this, b->get(), &WhellSurfPanel::Click);
    // The day is fixed now: a panel left open past midnight keeps counting the day it opened.
    engine::LocalDateTime today;
    if (world().platform()) today = world().platform()->localTime();
    dayKey_ = dayKey(today);
    frontend::popOpen(root.get(), false);
}

void WhellSurfPanel::start() {
    // The first run adds a spin, so a fresh day starts with 6 instead of 5, and unlocks the wheel
    // without a video; clearing the flag keeps it from happening again.
    if (GetFirstWhellSurfRun() == 1) {
        SetWhellSurCount(GetWhellSurfCount() + 1);
        SetFirstWhellSurRun(0);
        WhellSurfUsable();
    }
    MutiLanguage();
    if (GetCanWhellSurfRun() == 1)
        WhellSurfUsable();
    else
        WhellSurfDisable();
    // Has to come last: it overrides the buttons set above and replaces the count that
    // MutiLanguage wrote.
    if (GetWhellSurfCount() <= 0) WhellSurfALLDisable();
}

void WhellSurfPanel::onEnable() {
    Ads::OrvoADManager::GetInstance(world()).ShowBanner();
}

void WhellSurfPanel::onDisable() {
    if (Ads::OrvoADManager* ads = Ads::OrvoADManager::Instance(world())) ads->HideBanner();
}

void WhellSurfPanel::update(float dt) {
    if (isStartRun) WhellSurfAnimation(dt);
}

int WhellSurfPanel::GetWhellSurfCount() {
    // A day without an entry reads as 5, so a new day needs no reset.
    return gamePrefs(world()).getInt(dayKey_, kSpinsPerDay);
}
void WhellSurfPanel::SetWhellSurCount(int count) {
    gamePrefs(world()).setInt(dayKey_, count);
}
int WhellSurfPanel::GetCanWhellSurfRun() {
    return gamePrefs(world()).getInt(KEY_CanWhellSurfRun, 0);
}
void WhellSurfPanel::SetCanWhellSurRun(int canRun) {
    gamePrefs(world()).setInt(KEY_CanWhellSurfRun, canRun);
}
int WhellSurfPanel::GetFirstWhellSurfRun() {
    return gamePrefs(world()).getInt(KEY_FirstWhellSurfRun, 1);
}
void WhellSurfPanel::SetFirstWhellSurRun(int isFirst) {
    gamePrefs(world()).setInt(KEY_FirstWhellSurfRun, isFirst);
}

void WhellSurfPanel::lights(bool green) {
    frontend::setShown(image_light_indicator_green, green);
    frontend::setShown(image_light_indicator_red, !green);
}

void WhellSurfPanel::WhellSurfUsable() {
    SetCanWhellSurRun(1);
    lights(true);
    frontend::setShown(btn_surf, true);
    frontend::setShown(btn_ad, false);
}

void WhellSurfPanel::WhellSurfDisable() {
    SetCanWhellSurRun(0);
    lights(false);
    frontend::setShown(btn_ad, true);
    frontend::setShown(btn_surf, false);
}

void WhellSurfPanel::WhellSurfALLDisable() {
    lights(false);
    frontend::setShown(btn_ad, false);
    frontend::setShown(btn_surf, false);
    frontend::setText(text_left.get(), GetWhellSurfNoTime());
}

std::string WhellSurfPanel::GetWhellSurfNoTime() {
    return wheelTexts(frontend::languageGroupOf(world())).usedUp;
}

void WhellSurfPanel::showLeft() {
    const WheelTexts& t = wheelTexts(frontend::languageGroupOf(world()));
    frontend::setText(text_left.get(), t.left + std::to_string(GetWhellSurfCount()));
}

void WhellSurfPanel::MutiLanguage() {
    const WheelTexts& t = wheelTexts(frontend::languageGroupOf(world()));
    for (std::size_t i = 0; i < texts.size(); ++i)
        frontend::setText(texts[i].get(), t.prizes[i]);
    frontend::setText(text_surf.get(), t.surf);
    frontend::setText(text_ad.get(), t.ad);
    showLeft();
}

void WhellSurfPanel::Click(engine::Node* button) {
    log().info("WhellSurfPanel Click");
    engine::NodeRef b(button);
    if (b == btn_back) {
        // Back is ignored during a spin, because the gold is paid and the count saved only when
        // the wheel stops.
        if (!isStartRun) ClosePanel();
    } else if (b == btn_ad) {
        if (GetWhellSurfCount() <= 0) return;
        Ads::OrvoADManager& ads = Ads::OrvoADManager::GetInstance(world());
        if (!ads.RewardVideoReady()) {
            ads.ADNotReady();
            return;
        }
        engine::World* w = &world();
        ads.ShowRewardVideo([w] {
            // The panel may be gone by now: the unlock is kept for its next opening.
            if (WhellSurfPanel* wheel = instance(*w))
                wheel->WhellSurfUsable();
            else
                gamePrefs(*w).setInt(KEY_CanWhellSurfRun, 1);
        });
    } else if (b == btn_surf) {
        // The spin button stays visible while the wheel turns, so a second tap is refused here; it
        // would change the award and the target in mid-spin.
        if (GetWhellSurfCount() <= 0 || isStartRun) return;
        int num = world().random().range(1, 101);
        // num goes in as the draw and comes back as the target angle; radians then holds it in
        // degrees.
        award = WhellSurf(world(), num);
        radians = float(num);
        isStartRun = true;
    }
}

void WhellSurfPanel::WhellSurfAnimation(float dt) {
    engine::Node* wheel = image_whell.get();
    if (!wheel) {
        // Without the picture the spin could never end, and isStartRun would keep the back button
        // blocked.
        isStartRun = false;
        return;
    }
    engine::Vec3 r = wheel->rotation();
    if (timeAnimation < kFastSeconds) {
        // Closes the gap to 0.1 at a rate of half per second; min keeps a frame longer than 2
        // seconds from overshooting it. From 5 with a dt of 0.02 the speed falls to 4.951 and the
        // wheel turns about 35.6 degrees.
        speed = speed + (kSlowSpeed - speed) * std::min(1.0f, 0.5f * dt);
        sppedLast = speed * 360 * dt;
        r.z = wrap360(r.z + sppedLast);
        wheel->setRotation(r);
    } else {
        speed = kStartSpeed;
        const float a = wrap360(r.z), b = wrap360(radians);
        // The goal is put ahead of the wheel so that it never turns back: from 300 to 60 the goal
        // is 420, the midpoint 360, and d is 60, half of the 120 degrees left.
        const float goal = a >= b ? b + 360 : b;
        const float half = (a + goal) / 2;
        const float d = angleBetween(r.z, half);
        if (d <= kHomedWithin) {
            isStartRun = false;
            timeAnimation = 0;
            const int gold = goldOf(award);
            if (gold > 0) GameManager::GetInstance(world()).setGoldCount(gold);
            // Saved before showLeft and the test below, since both read the count back from the
            // preferences.
            SetWhellSurCount(GetWhellSurfCount() - 1);
            showLeft();
            lights(false);
            if (GetWhellSurfCount() <= 0)
                WhellSurfALLDisable();
            else
                WhellSurfDisable();
            return;
        }
        // 2 * d is the whole way left, so the steps shrink as the wheel gets closer; the last fast
        // step caps them, which avoids a jump in speed between the two phases.
        r.z = wrap360(r.z + std::min(2 * d * dt, sppedLast));
        wheel->setRotation(r);
    }
    timeAnimation += dt;
}

void WhellSurfPanel::ClosePanel() {
    if (closing_) return;
    closing_ = true;
    frontend::shrinkAndDestroy(world(), root.get(), node(), kCloseSeconds);
}

}  // namespace game
