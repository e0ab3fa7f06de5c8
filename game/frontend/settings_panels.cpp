/*
 * Implements the settings menu and the panels around it: sound, about, rating prompt, no-network
 * screen and a timed notice. The panels find their child nodes by path when they wake or start,
 * and route their buttons to a single Click that compares the tapped node with the stored
 * references. All but the notice show the ad banner while enabled and hide it when disabled.
 * Callbacks that can outlive a panel capture the world or a Ref instead of the panel itself.
 */
#include "game/frontend/settings_panels.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "game/ads/orvo_ad_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/panel_tween.h"
#include "game/data/language.h"
#include "game/frontend/home_panel.h"
#include "game/level/pointer_hook.h"

namespace game {

namespace {

constexpr float kVoiceCloseSeconds = 0.3f, kAboutCloseSeconds = 0.4f, kPJOpenSeconds = 0.5f;
constexpr float kNoticeSeconds = 3.0f;
// Parallel to the child names in noNetPanel::awake: "taitl" takes text 14 and "leaveGame/Text"
// takes 17. Both arrays must keep the same order and length.
constexpr int kNoNetTexts[] = {14, 15, 16, 17};

void showBanner(engine::World& w) {
    Ads::OrvoADManager::GetInstance(w).ShowBanner();
}
void hideBanner(engine::World& w) {
    // Hiding tolerates a missing ad manager, since Instance can give null; showing goes through
    // GetInstance, which gives a reference.
    if (Ads::OrvoADManager* ads = Ads::OrvoADManager::Instance(w)) ads->HideBanner();
}
void openPage(engine::World& w, const std::string& url) {
    if (w.platform()) w.platform()->openUrl(url, w.log());
}

// Points at string literals, which live as long as the program, so the struct can be copied and
// returned freely.
struct RatingTexts {
    const char *line1, *line2, *ignore, *refuse, *rate;
};

// Plain Chinese shares the simplified texts, and a language without its own case gets the English
// ones.
RatingTexts ratingTexts(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return {"感谢您下载我们的游戏", "诚恳的邀请给个评价", "已评价请忽略", "拒绝", "评价"};
        case SystemLanguage::ChineseTraditional:
            return {"感謝您下載我們的遊戲", "誠懇的邀請給個評價", "已評價請忽略", "拒絕", "評價"};
        case SystemLanguage::Japanese:
            return {"私たちのゲームをダウンロードしていただき、ありがとうございます",
                    "評価する誠実な招待状", "無視することが評価されました", "断ります",
                    "評価します"};
        case SystemLanguage::Korean:
            return {"우리의 게임을 다운로드 해 주셔서 감사합니다", "성실한 초대 평가할",
                    "무시이 평가되었다", "거부", "평가"};
        case SystemLanguage::German:
            return {"Vielen Dank für das Herunterladen unserer Spiele",
                    "Eine aufrichtige Einladung zu bewerten", "Es wurde Ignorieren bewertet",
                    "abschlagen", "bewerten"};
        case SystemLanguage::French:
            return {"Merci de télécharger nos jeux", "Une invitation sincère à évaluer",
                    "Il a été évalué Ignorer", "refuser", "évaluer"};
        case SystemLanguage::Russian:
            return {"Благодарим Вас за загрузку наших игр", "Искреннее приглашение оценить",
                    "Это было оценено Игнорируйте", "отказываться", "оценивать"};
        default:
            return {"Thank you for downloading our game", "Sincere invitation to an evaluation",
                    "Has been rated please ignore", "Refuse", "Evaluation"};
    }
}

}  // namespace

// Settings menu.

void setingPanel::awake() {
    texts.apply(world());
    engine::Node& n = node();
    root = n.find("root");
    freeTip = n.find("root/freeTip");
    pjBtn = n.find("root/pjBtn");
    voiceBtn = n.find("root/voiceBtn");
    returnBtn = n.find("root/returnBtn");
    goHomeBtn = n.find("root/goHomeBtn");
    for (engine::NodeRef* b : {&freeTip, &pjBtn, &voiceBtn, &returnBtn, &goHomeBtn})
        frontend::onTap(this, b->get(), &setingPanel::Click);
    frontend::popOpen(root.get(), false);
}

void setingPanel::onEnable() {
    showBanner(world());
}

void setingPanel::onDisable() {
    hideBanner(world());
}

// Static and handed the world, because the reward callback can run after the menu has been
// destroyed.
void setingPanel::getGold3(engine::World& world) {
    GameManager::GetInstance(world).setGoldCount(kVideoGold);
}

void setingPanel::Click(engine::Node* button) {
    playButtonSound(world());
    GameManager& core = GameManager::GetInstance(world());
    // Wrapped in a NodeRef so that it can be compared with the stored button references.
    engine::NodeRef b(button);
    if (b == freeTip) {
        Ads::OrvoADManager& ads = Ads::OrvoADManager::GetInstance(world());
        if (ads.RewardVideoReady()) {
            // Click destroys the menu before it returns, so the reward callback keeps the world
            // pointer and not this.
            engine::World* w = &world();
            ads.ShowRewardVideo([w] { getGold3(*w); });
        } else {
            ads.ADNotReady();
        }
    } else if (b == pjBtn) {
        core.goPJPanel();
    } else if (b == voiceBtn) {
        core.showVoicePanel();
    } else if (b == goHomeBtn) {
        GameManager::goHome(world());
    }
    // Reached from every branch. returnBtn has no branch of its own because closing is all it
    // does; a video that is not ready closes the menu too.
    world().destroy(&node());
}

// Sound settings.

void voicePanel::awake() {
    texts.apply(world());
    engine::Node& n = node();
    root = n.find("root");
    close_btn1 = n.find("root/close");
    slider_mainVoice = n.find("root/mainVoice");
    effect_voice = n.find("root/effectVoice");
    frontend::popOpen(root.get(), false);
    audioManager* audio = audioManager::GetInstance(world());
    // The stored volumes first: a change handler registered before would write them back.
    if (auto* s = slider_mainVoice ? slider_mainVoice->get<engine::Slider>() : nullptr)
        s->setValue(audio ? audio->GetVolume(true) : 1.0f);
    if (auto* s = effect_voice ? effect_voice->get<engine::Slider>() : nullptr)
        s->setValue(audio ? audio->GetVolume(false) : 1.0f);
    frontend::onTap(this, close_btn1.get(), &voicePanel::Click);
    engine::Ref<voicePanel> self(this);
    // One pass per slider: true is the music volume, false the effects volume, the same flag that
    // GetVolume and SetVolume take.
    for (bool music : {true, false}) {
        engine::Node* sliderNode = (music ? slider_mainVoice : effect_voice).get();
        if (!sliderNode) continue;
        // The handler may fire after the panel is gone, so it checks the Ref first, then looks up
        // the slider and the audio manager afresh on each change.
        replaceControlListener(*sliderNode, "onSliderChang", [self, music] {
            if (!self) return;
            engine::Node* n2 = (music ? self->slider_mainVoice : self->effect_voice).get();
            auto* s = n2 ? n2->get<engine::Slider>() : nullptr;
            audioManager* a = audioManager::GetInstance(self->world());
            if (s && a) a->SetVolume(s->value(), music);
        });
    }
}

void voicePanel::onEnable() {
    showBanner(world());
}

void voicePanel::onDisable() {
    hideBanner(world());
}

void voicePanel::Click(engine::Node*) {
    // The panel stays alive while it shrinks for 0.3 s, so further taps on close must not start a
    // second shrink.
    if (closing_) return;
    closing_ = true;
    playButtonSound(world());
    frontend::shrinkAndDestroy(world(), root.get(), node(), kVoiceCloseSeconds);
}

// About.

void aboutPanel::awake() {
    texts.apply(world());
    engine::Node& n = node();
    root = n.find("root");
    close_btn = n.find("root/close");
    gotoFSBOOK = n.find("root/btn");
    frontend::popOpen(root.get(), false);
    frontend::onTap(this, close_btn.get(), &aboutPanel::Click);
    frontend::onTap(this, gotoFSBOOK.get(), &aboutPanel::Click);
}

void aboutPanel::onEnable() {
    showBanner(world());
}

void aboutPanel::onDisable() {
    hideBanner(world());
}

void aboutPanel::Click(engine::Node* button) {
    engine::NodeRef b(button);
    // The site link returns before closing_ is set, so the panel stays open and its close button
    // keeps working.
    if (b == gotoFSBOOK) {
        openPage(world(), GameManager::statics(world()).settings.makerSiteUrl);
        return;
    }
    if (closing_) return;
    closing_ = true;
    playButtonSound(world());
    // Captures the world because the panel is on its way out when this runs; the home screen is
    // looked up then and may no longer exist.
    engine::World* w = &world();
    frontend::shrinkAndDestroy(world(), root.get(), node(), kAboutCloseSeconds, [w] {
        if (homePanel* home = homePanel::instance(*w)) home->show();
    });
}

// Rating prompt.

void PJPanel::start() {
    engine::Node& n = node();
    jujue_btn = n.find("bg/jujue");
    pj_btn = n.find("bg/goto");
    close_btn = n.find("bg/close");
    if (engine::Node* bg = n.find("bg"))
        tweenPanelScale(*bg, 1, kPJOpenSeconds, engine::Ease::Linear);
    for (engine::NodeRef* b : {&jujue_btn, &pj_btn, &close_btn})
        frontend::onTap(this, b->get(), &PJPanel::Click);
    changeText();
}

void PJPanel::onEnable() {
    showBanner(world());
}

void PJPanel::onDisable() {
    hideBanner(world());
}

void PJPanel::changeText() {
    // The language is read when the prompt starts, so a later change does not alter the texts
    // already shown.
    const RatingTexts t = ratingTexts(frontend::language(world()));
    // line1 is wrapped in std::string because plain character pointers cannot be joined with +.
    // The blank line separates the thanks from the request.
    frontend::setText(tex1.get(), std::string(t.line1) + "\n\n" + t.line2);
    frontend::setText(tex2.get(), t.ignore);
    frontend::setText(btnText1.get(), t.refuse);
    frontend::setText(btnText2.get(), t.rate);
}

void PJPanel::Click(engine::Node* button) {
    playButtonSound(world());
    // Decided before the destroy call, while the button reference is certainly still good. The
    // refuse and close buttons both just dismiss the prompt.
    const bool rate = pj_btn && button == pj_btn.get();
    world().destroy(&node());
    if (rate) GameManager::GetInstance(world()).goToPJ();
}

// No network.

void noNetPanel::awake() {
    engine::Node& n = node();
    root = n.find("root");
    closeGame_btn = n.find("root/leaveGame");
    frontend::popOpen(root.get(), false);
    const char* children[] = {"taitl", "miaoshu", "121", "leaveGame/Text"};
    // A missing root gives a null node for each text. The bound of 4 must match both arrays.
    for (std::size_t i = 0; i < 4; ++i)
        frontend::setTableText(world(), root ? root->find(children[i]) : nullptr, kNoNetTexts[i]);
    frontend::onTap(this, closeGame_btn.get(), &noNetPanel::Click);
}

void noNetPanel::onEnable() {
    showBanner(world());
}

void noNetPanel::onDisable() {
    hideBanner(world());
}

void noNetPanel::Click(engine::Node*) {
    if (world().platform()) world().platform()->quit();
}

// Self-removing notice.

void updatasj::start() {
    texts.apply(world());
    invoke(kNoticeSeconds, [this] {
        // Something else may have asked for the node's removal during the 3 s wait; a second
        // destroy is then skipped and only logged.
        if (node().destroyPending()) {
            log().warn("ERR");
            return;
        }
        world().destroy(&node());
    });
}

}  // namespace game
