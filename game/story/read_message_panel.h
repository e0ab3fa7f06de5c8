#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "engine/tween/tween_handle.h"
#include "game/story/talk_line.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

using talkOverCallback = std::function<void()>;

// The dialogue panel: plays one conversation line by line with a typewriter, slides the
// speakers' portraits, and runs its callback once when the conversation ends.
class readMessagePanel : public engine::Component {
  public:
    readMessagePanel();
    void describe(engine::Fields& f) override;
    void awake() override { init(); }

    void init();
    void showTalk(int talkID, talkOverCallback CB);
    void Click(engine::Node* go);
    // Runs the callback (once) and removes the panel.
    void close();
    void changeImage(engine::Node* tr, const std::string& index);

    void showAvatar();
    void showTalkText();
    void showNextButton();
    void showTextNext();
    void showTextNext1();

    bool isOver() const { return ending_ || closed_; }

    engine::NodeRef return_btn, avatar, other, talk, nextBtn, passBtn, pbjRoot, quickOverTalkClick;
    engine::Ref<engine::Image> talkImage;
    engine::Ref<engine::Text> talkText, nextText, pbaiText;

    int taskIndex = 0;
    std::vector<std::string> talkList;
    bool isAvatarTalk = false, isOtherTalk = false;
    talkOverCallback callB;
    float speed = 0.05f;
    engine::TweenHandle ter;
    bool isinit = false;

  private:
    void setSpeaker(int code);
    void slideAvatar(float x);
    void slideOther(float x);
    void endTalk();

    std::vector<TalkLine> lines_;  // the well-formed entries of talkList
    bool ending_ = false;
    bool closed_ = false;
};

// Whether a dialogue panel is on show in this world.
bool dialogueOpen(engine::World& world);

}  // namespace game
