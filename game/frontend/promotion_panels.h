#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/interact/base_guizi.h"

namespace game {

// The in-game promotion of one of the maker's games: a tap on it opens its store page, "close"
// only closes it; either way the callback runs once the panel is gone.
class InAdPanel : public engine::Component {
  public:
    void describe(engine::Fields& f) override { f("trList", trList); }
    void awake() override;
    void showAD(int i, std::function<void()> a);
    void Click(engine::Node* go);

    std::vector<engine::NodeRef> trList;
    std::vector<std::string> urls;
    int index = 0;
    std::function<void()> cb;

  private:
    void close(bool openPage);
    bool closed_ = false;
};

// A scene trigger that shows the in-game promotion when the remote switch is on, and completes
// when it closes (at once when the switch is off).
class showInAdPanel : public baseGuizi {
  public:
    void describe(engine::Fields& f) override {
        baseGuizi::describe(f);
        f("index", index);
    }
    void onEnable() override;
    int index = 0;
};

// The list of the maker's games from the cross-promotion server.
class moreGamePanel : public engine::Component {
  public:
    static constexpr float kEntryWidth = 620;

    void describe(engine::Fields& f) override {
        f("titleId", titleId);
        f("gotoId", gotoId);
    }
    void awake() override;
    void initGameList();
    void Click(engine::Node* image);
    void Click1(engine::Node* gotoButton);
    void close(engine::Node*);

    engine::NodeRef root, itemClone, Content, close_btn1, TitleText;
    int titleId = 12, gotoId = 13;

  private:
    bool closing_ = false;
};

// A link button to one page of the settings; it hides itself when it starts.
class MoreGame : public engine::Component {
  public:
    void describe(engine::Fields& f) override { f("url", url); }
    void start() override;
    void OpenUrl();
    std::string url;
};

}  // namespace game
