/*
 * Holds two prompts and a label: one prompt pays gold for a rewarded video, the other has two
 * buttons that are disabled once used, and the label names the wheel button by language. Both
 * prompts show the ad banner while enabled and close after a tap on any of their buttons, with
 * closing_ blocking taps during the shrink. The used buttons are remembered in the preferences, so
 * that outlasts the panel.
 */
#include "game/frontend/look_ad_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/orvo_ad_manager.h"
#include "game/core/core_links.h"
#include "game/core/game_manager.h"
#include "game/core/game_prefs.h"

namespace game {

namespace {
constexpr float kCloseSeconds = 0.4f;
constexpr int kEnglishLabelSize = 16;

void showBanner(engine::World& w) {
    Ads::OrvoADManager::GetInstance(w).ShowBanner();
}
// Unlike showBanner(), this tolerates a missing ad manager and then has nothing to do.
void hideBanner(engine::World& w) {
    if (Ads::OrvoADManager* ads = Ads::OrvoADManager::Instance(w)) ads->HideBanner();
}
void setInteractable(engine::Node* n, bool on) {
    if (auto* b = n ? n->get<engine::Button>() : nullptr) b->interactable = on;
}
}  // namespace

void lookAdPanel::start() {
    texts.apply(world());
    root = node().find("root");
    frontend::popOpen(root.get());
    for (engine::NodeRef* b : {&close, &ok, &cencel})
        frontend::onTap(this, b->get(), &lookAdPanel::Click);
}

void lookAdPanel::onEnable() {
    showBanner(world());
}

void lookAdPanel::onDisable() {
    hideBanner(world());
}

void lookAdPanel::Click(engine::Node* button) {
    if (closing_) return;
    playButtonSound(world());
    if (ok && button == ok.get()) {
        Ads::OrvoADManager& ads = Ads::OrvoADManager::GetInstance(world());
        if (ads.RewardVideoReady()) {
            engine::World* w = &world();
            // The gold is paid only from this callback. It captures the world and not the panel,
            // which is destroyed about 0.4 seconds after the tap and may be gone when the video
            // ends.
            ads.ShowRewardVideo([w] { GameManager::GetInstance(*w).setGoldCount(kVideoGold); });
        } else {
            ads.ADNotReady();
        }
    }
    // Reached from all three buttons, also when no video was ready.
    closing_ = true;
    frontend::shrinkAndDestroy(world(), root.get(), node(), kCloseSeconds);
}

void LookVedioPanel::awake() {
    engine::Node& n = node();
    root = n.find("root");
    vedio_btn = n.find("root/LookVedio");
    pj_btn = n.find("root/pjBtn");
    close_btn1 = n.find("root/close");
    TitleText = n.find("root/biaoti");
    contentText = n.find("root/neirong1");
    contentText1 = n.find("root/neirong2");
    contentText2 = n.find("root/neirong3");
    frontend::popOpen(root.get(), false);
    frontend::onTap(this, vedio_btn.get(), &LookVedioPanel::onClick, "ButtononClick");
    frontend::onTap(this, pj_btn.get(), &LookVedioPanel::onClick, "ButtononClick");
    frontend::onTap(this, close_btn1.get(), &LookVedioPanel::onClick);
    // The order must match textIds. A button that was not found gives a null label here instead of
    // a call on a null node.
    engine::Node* labels[] = {TitleText.get(),
                              contentText.get(),
                              contentText1.get(),
                              contentText2.get(),
                              vedio_btn ? vedio_btn->find("Text") : nullptr,
                              pj_btn ? pj_btn->find("Text") : nullptr};
    // Stops at the shorter list: with four ids, the two button labels keep their scene text.
    for (std::size_t i = 0; i < 6 && i < textIds.size(); ++i)
        frontend::setTableText(world(), labels[i], textIds[i]);
    // A flag set by an earlier onClick() disables its button; a missing key reads as 0 and leaves
    // the button as it is.
    auto& prefs = gamePrefs(world());
    if (prefs.getInt("lookVedio", 0) == 1) setInteractable(vedio_btn.get(), false);
    if (prefs.getInt("hasPJ", 0) == 1) setInteractable(pj_btn.get(), false);
}

void LookVedioPanel::onEnable() {
    showBanner(world());
}

void LookVedioPanel::onDisable() {
    hideBanner(world());
}

void LookVedioPanel::onClick(engine::Node* button) {
    if (closing_) return;
    playButtonSound(world());
    engine::NodeRef b(button);
    if (b == vedio_btn) {
        gamePrefs(world()).setInt("lookVedio", 1);
    } else if (b == pj_btn) {
        GameManager::GetInstance(world()).goToPJ();
        gamePrefs(world()).setInt("hasPJ", 1);
    }
    closing_ = true;
    frontend::shrinkAndDestroy(world(), root.get(), node(), kCloseSeconds);
}

void WheelSurfMutiLanguage::start() {
    text_WheelSurf = node().find("Text");
    auto* text = text_WheelSurf ? text_WheelSurf->get<engine::Text>() : nullptr;
    if (!text) return;
    switch (frontend::languageGroupOf(world())) {
        case LanguageGroup::Chinese:
            text->setText("免费抽奖");
            break;
        case LanguageGroup::Japanese:
            text->setText("抽選無料");
            break;
        // Any other language gets the English text, and only here is the font size changed, to 16;
        // the other two keep the size from the scene.
        default:
            text->setText("lottery draw");
            text->size = kEnglishLabelSize;
            break;
    }
}

}  // namespace game
