#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node_ref.h"
#include "game/frontend/frontend_ui.h"

namespace game {

// The achievements list: one entry per child of its content, earned ones marked from the
// achievements file.
class CJPanel : public engine::Component {
  public:
    void describe(engine::Fields& f) override {
        f("titleId", titleId);
        f("firstDescriptionId", firstDescriptionId);
    }
    void awake() override;
    void initChild();
    void onClick(engine::Node* button);

    engine::NodeRef root, Content, close_btn1, TitleText;
    int titleId = 35, firstDescriptionId = 28;

  private:
    bool closing_ = false;
};

// Introduction pages, turned with "last" and "next".
class JSPanel : public engine::Component {
  public:
    void describe(engine::Fields& f) override {
        f("titleId", titleId);
        f("firstPageId", firstPageId);
        f("pageCount", pageCount);
        texts.describe(f);
    }
    void awake() override;
    void onClick(engine::Node* button);

    engine::NodeRef root, Last_btn, Next_btn, close_btn1, TitleText, contentText;
    int pageCount = 5, nowPage = 1;
    int titleId = 11, firstPageId = 6;  // page n shows firstPageId + n - 1
    frontend::TableLabels texts;

  private:
    void showPage();
    bool closing_ = false;
};

}  // namespace game
