/*
 * Plays a conversation as a chain of tweens and taps. showTalk() parses the lines and showAvatar()
 * reveals the text box; showTalkText() then places the speaker and types the line, after which the
 * next button appears. A tap on it moves taskIndex on until the lines run out and endTalk() fades
 * the panel, and close() hides it, runs the callback and destroys it. The ">>>" indicator loops
 * beside this on its own. The ending_ and closed_ flags keep late taps and tweens from restarting
 * a conversation that is over.
 */
#include "game/story/read_message_panel.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/action_sounds.h"
#include "game/core/core_links.h"
#include "game/core/panel_manager.h"
#include "game/data/table_readers.h"
#include "game/data/world_tables.h"

namespace game {

namespace {
constexpr int kPlayer = 3, kNarration = 8;
constexpr int kNarrationLabel = 7;
constexpr float kAvatarIn = -430, kAvatarOut = -1000, kOtherIn = 288, kOtherOut = 1000;
constexpr float kSlideSeconds = 0.5f, kRevealSeconds = 0.5f, kFadeOutSeconds = 0.3f;
constexpr float kIndicatorSeconds = 0.5f;
constexpr const char* kIndicator = ">>>";

struct TalkPanelStatics {
    engine::Ref<readMessagePanel> instance;
};

// The name label of the speakers who have one; 0 for none.
int nameLabelOf(int code) {
    switch (code) {
        case 2:
            return 19;
        case 4:
            return 18;
        case 5:
            return 21;
        case kNarration:
            return kNarrationLabel;
        default:
            return 0;
    }
}

template <class T>
engine::Ref<T> componentAt(engine::Node& root, const char* path) {
    engine::Node* n = root.find(path);
    return engine::Ref<T>(n ? n->get<T>() : nullptr);
}

void show(const engine::NodeRef& n, bool shown) {
    if (n) n->setActive(shown);
}
}  // namespace

readMessagePanel::readMessagePanel() {
    // init() makes the buttons send "Click" to this node, and the handler tells them apart by the
    // node in the argument.
    onMessage("Click", [this](const engine::MessageArg& a) { Click(engine::argNode(a)); });
}

bool dialogueOpen(engine::World& world) {
    return static_cast<bool>(world.classState<TalkPanelStatics>().instance);
}

void readMessagePanel::describe(engine::Fields& f) {
    f("speed", speed);
}

void readMessagePanel::init() {
    // Both awake() and showTalk() come here, in whichever order; the buttons must be connected
    // just once.
    if (isinit) return;
    isinit = true;
    world().classState<TalkPanelStatics>().instance = this;
    loadWorldTable(world(), TableId::OtherInfo);
    engine::Node& root = node();
    return_btn = root.find("return");
    avatar = root.find("avatar");
    other = root.find("other");
    talk = root.find("info");
    talkImage = componentAt<engine::Image>(root, "info");
    talkText = componentAt<engine::Text>(root, "info/Text");
    nextBtn = root.find("next");
    nextText = componentAt<engine::Text>(root, "next/Text");
    passBtn = root.find("pass");
    pbjRoot = root.find("pbj");
    pbaiText = componentAt<engine::Text>(root, "pbj");
    quickOverTalkClick = root.find("quickOverTalkClick");
    if (pbaiText) pbaiText->setText(otherInfo::getInfo(world(), kNarrationLabel));
    for (const engine::NodeRef* button : {&return_btn, &quickOverTalkClick, &nextBtn, &passBtn}) {
        if (*button)
            addClickMessage(**button, root, "Click");
        else
            log().warn("talk panel ", root.path(), " lacks a button");
    }
}

void readMessagePanel::showTalk(int talkID, talkOverCallback CB) {
    callB = std::move(CB);
    init();
    loadWorldTable(world(), TableId::TalkInfo);
    // An unknown dialogue gives an empty list and ends below through endTalk(), so the callback
    // still runs.
    talkList = talkInfos::getTalkList(world(), talkID).value_or(std::vector<std::string>{});
    // Skipped entries leave no gap: taskIndex counts in lines_, not in talkList.
    lines_.clear();
    for (const std::string& entry : talkList) {
        if (auto line = parseTalkLine(entry))
            lines_.push_back(std::move(*line));
        else
            log().warn("dialogue ", talkID, ": line without a speaker code skipped: ", entry);
    }
    showTextNext1();
    if (lines_.empty()) {
        log().warn("dialogue ", talkID, " has no line to show");
        endTalk();
        return;
    }
    showAvatar();
}

// Types the indicator, then hands over to showTextNext(), which takes it away and calls back here,
// so the two repeat for as long as the panel and its text exist. The Ref ends the loop when the
// panel is gone.
void readMessagePanel::showTextNext1() {
    if (!nextText) return;
    engine::Ref<readMessagePanel> self(this);
    world().tweens().typeText(nextText.get(), kIndicator, kIndicatorSeconds).onComplete([self] {
        if (self) self->showTextNext();
    });
}

void readMessagePanel::showTextNext() {
    if (!nextText) return;
    engine::Ref<readMessagePanel> self(this);
    engine::Ref<engine::Text> text = nextText;
    const int shown = characterCount(kIndicator);
    world()
        .tweens()
        .sequence(&nextText->node())
        .append(world().tweens().value(float(shown), 0, kIndicatorSeconds,
                                       [text](float v) {
                                           // Rounds to the nearest whole character as the value
                                           // falls from 3 to 0: 2.6 shows three, 2.4 shows two.
                                           if (text) text->visibleChars = int(v + 0.5f);
                                       }))
        .appendCallback([self, text] {
            if (text) text->setText("");
            if (self) self->showTextNext1();
        });
}

void readMessagePanel::showAvatar() {
    show(talk, true);
    engine::Ref<readMessagePanel> self(this);
    auto next = [self] {
        if (self) self->showTalkText();
    };
    // Without an image there is no tween to wait for, so the first line starts at once.
    if (!talkImage) {
        next();
        return;
    }
    world()
        .tweens()
        .color(talkImage.get(), engine::Color{1, 1, 1, 1}, kRevealSeconds)
        .ease(engine::Ease::Linear)
        .onComplete(next);
}

void readMessagePanel::slideAvatar(float x) {
    if (avatar) world().tweens().moveX(avatar.get(), x, kSlideSeconds);
}

void readMessagePanel::slideOther(float x) {
    if (other) world().tweens().moveX(other.get(), x, kSlideSeconds);
}

// Brings the right portrait in for a speaker code. The two flags remember which portrait is in, so
// a speaker who goes on talking does not start the slide again. If code 3 follows another speaker,
// the avatar moves to -430 and the other portrait to 1000.
void readMessagePanel::setSpeaker(int code) {
    show(pbjRoot, false);
    if (code == kPlayer) {
        if (!isAvatarTalk) slideAvatar(kAvatarIn);
        if (isOtherTalk) slideOther(kOtherOut);
        isAvatarTalk = true;
        isOtherTalk = false;
        return;
    }
    const int label = nameLabelOf(code);
    // A speaker without a label, such as code 6, keeps the name plate hidden as set at the top.
    if (label != 0) {
        if (pbaiText) pbaiText->setText(otherInfo::getInfo(world(), label) + ":");
        show(pbjRoot, true);
    }
    if (code == kNarration) {
        // Both portraits are sent out whatever the flags say, and clearing the flags makes the
        // next speaker slide in again.
        slideAvatar(kAvatarOut);
        slideOther(kOtherOut);
        isAvatarTalk = isOtherTalk = false;
        return;
    }
    if (isAvatarTalk) slideAvatar(kAvatarOut);
    if (other) changeImage(other.get(), std::to_string(code));
    if (!isOtherTalk) slideOther(kOtherIn);
    isAvatarTalk = false;
    isOtherTalk = true;
}

void readMessagePanel::showTalkText() {
    // The reveal tween can finish after the conversation has begun to end; its line must not start
    // then.
    if (isOver() || taskIndex < 0 || taskIndex >= int(lines_.size())) return;
    const TalkLine& line = lines_[std::size_t(taskIndex)];
    playSoundEffect(world(), sound::kTalkLine);
    setSpeaker(line.speaker);
    // The time grows with the text: at the default speed of 0.05, twenty typing characters take
    // one second.
    const float duration = speed * float(typingCharacters(line.text));
    if (talkText) talkText->setText("");
    show(nextBtn, false);
    ter.kill();
    // With nothing to type into, the next button appears at once, so the conversation can still be
    // tapped through.
    if (!talkText) {
        showNextButton();
        return;
    }
    talkText->richText = true;
    engine::Ref<readMessagePanel> self(this);
    ter = world().tweens().typeText(talkText.get(), line.text, duration).onComplete([self] {
        if (self) self->showNextButton();
    });
}

void readMessagePanel::showNextButton() {
    // A line finished after the end began must not offer "next" again.
    if (!isOver()) show(nextBtn, true);
}

void readMessagePanel::Click(engine::Node* go) {
    playButtonSound(world());
    if (!go) return;
    if (go == return_btn.get()) {
        PanelManager::GetInstance(world()).lastPanel(false, false);
    } else if (go == nextBtn.get()) {
        if (isOver()) return;
        // Hidden until the next line has been typed, so one tap cannot skip a line.
        show(nextBtn, false);
        // Counted up before the test: with three lines, the third tap makes taskIndex 3 and ends
        // the conversation.
        ++taskIndex;
        if (talkText) talkText->setText("");
        if (taskIndex < int(lines_.size()))
            showTalkText();
        else
            endTalk();
    } else if (go == passBtn.get()) {
        show(passBtn, false);
        endTalk();
    } else if (go == quickOverTalkClick.get()) {
        // The tween is completed, not killed, because its completion step is what brings up the
        // next button.
        if (!isOver()) ter.complete();
    }
}

void readMessagePanel::endTalk() {
    // The last next tap and the pass button both lead here; the first one wins and the fade starts
    // once.
    if (isOver()) return;
    ending_ = true;
    ter.kill();
    show(nextBtn, false);
    slideAvatar(kAvatarOut);
    slideOther(kOtherOut);
    engine::Ref<readMessagePanel> self(this);
    auto done = [self] {
        if (self) self->close();
    };
    if (!talkImage) {
        // Without an image to fade, a timer of the same length takes the place of the tween.
        invoke(kFadeOutSeconds, done);
        return;
    }
    world()
        .tweens()
        .color(talkImage.get(), engine::Color{1, 1, 1, 0}, kFadeOutSeconds)
        .ease(engine::Ease::Linear)
        .onComplete(done);
}

void readMessagePanel::close() {
    // close() is public and also runs at the end of the fade, so a second call must not run the
    // callback again.
    if (closed_) return;
    closed_ = true;
    ter.kill();
    // The callback is moved to a local before it runs, so it no longer depends on this object,
    // which it may remove. A moved-from function has no defined content, hence the explicit reset.
    talkOverCallback cb = std::move(callB);
    callB = nullptr;
    // Hidden at once so that it neither takes taps nor is found while it waits to be removed.
    engine::NodeRef panel(&node());
    node().setActive(false);
    if (cb) cb();
    // The callback may have destroyed the node already, so the reference is tested, and no member
    // is used after the callback.
    if (panel) panel->world().destroy(panel.get());
}

void readMessagePanel::changeImage(engine::Node* tr, const std::string& index) {
    auto* image = tr ? tr->get<engine::Image>() : nullptr;
    std::optional<int> number = leadingNumber(index);
    if (!image || !number) return;
    const std::string path = "avatar/avatar_" + std::to_string(*number);
    // When the picture does not exist, the portrait keeps the sprite it had.
    if (!world().resources().exists(path, {".png"})) {
        log().warn("没有找到资源 ", path);
        return;
    }
    image->sprite = path;
}

}  // namespace game
