#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace engine {
class World;
struct LocalDateTime;
}  // namespace engine

namespace game {

class WhellSurfPanel;

struct WhellSurfPanelStatics {
    engine::Ref<WhellSurfPanel> instance;
};

// The daily lucky wheel: each spin is unlocked by a rewarded video, except the very first one.
class WhellSurfPanel : public engine::Component {
  public:
    enum class Award { GOLD_1 = 0, GOLD_2, GOLD_5, GOLD_10, GOLD_15, THINK_YOU };

    static constexpr const char* KEY_GetWhellSurfCount = "AD_GetWhellSurfCount";
    static constexpr const char* KEY_CanWhellSurfRun = "AD_CanWhellSurfRun";
    static constexpr const char* KEY_FirstWhellSurfRun = "AD_FirstWhellSurfRun";
    static constexpr int kSpinsPerDay = 5;
    static constexpr float kFastSeconds = 4.0f;

    static WhellSurfPanel* instance(engine::World& world);
    // The key of a day's spin count: yyyyMMdd, so no two days share one.
    static std::string dayKey(const engine::LocalDateTime& day);
    // The prize of a draw of 1-100; `num` becomes the target angle, drawn within the prize's range.
    static Award WhellSurf(engine::World& world, int& num);
    static int goldOf(Award award);

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onEnable() override;
    void onDisable() override;

    void Click(engine::Node* button);
    void WhellSurfAnimation(float dt);
    void WhellSurfUsable();
    void WhellSurfDisable();
    void WhellSurfALLDisable();
    void MutiLanguage();
    std::string GetWhellSurfNoTime();
    void ClosePanel();

    int GetWhellSurfCount();
    void SetWhellSurCount(int count);
    int GetCanWhellSurfRun();
    void SetCanWhellSurRun(int canRun);
    int GetFirstWhellSurfRun();
    void SetFirstWhellSurRun(int isFirst);

    engine::NodeRef root, btn_back, btn_surf, btn_ad, image_light_indicator_red,
        image_light_indicator_green, image_whell, text_surf, text_ad, text_left;
    std::array<engine::NodeRef, 6> texts;  // text_1 ... text_6

    bool isStartRun = false;
    float radians = 0;
    Award award = Award::THINK_YOU;
    float timeAnimation = 0;
    float speed = 5;
    float sppedLast = 0;

  private:
    void lights(bool green);
    void showLeft();
    std::string dayKey_;
    bool closing_ = false;
};

}  // namespace game
