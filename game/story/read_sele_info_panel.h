#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

using seleOverCallback = std::function<void(int option)>;

// The choice panel: one question with up to four numbered options; the option taken may start
// a follow-up dialogue and is reported, 1 to 4, to the callback.
class readSeleInfoPanel : public engine::Component {
  public:
    static constexpr int kOptions = 4;

    void awake() override { init(); }

    void init();
    void showTalk(int talkID, seleOverCallback CB);
    void SeleClick(engine::Node* tr);
    void showSele(int numb);
    // Runs the callback with the option taken (once, and only when one was taken) and removes
    // the panel.
    void close();

    engine::NodeRef talk;
    engine::Ref<engine::Image> talkImage;
    engine::NodeRef seleA, seleB, seleC, seleD;
    std::array<engine::Ref<engine::Text>, kOptions> talkText{};  // talkText_A to _D

    std::vector<std::string> talkList;
    std::vector<std::string> OverTalkID;
    std::vector<std::string> ShowText;
    int SeleIndex = 0;
    seleOverCallback callB;
    bool isinit = false;

  private:
    void showSeleData(int talkID);
    engine::Node* option(int index) const;

    std::array<bool, kOptions> usable_{};  // an option with a well-formed entry
    bool closed_ = false;
};

}  // namespace game
