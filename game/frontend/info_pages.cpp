/*
 * Drives two pop-up pages: a list of achievements and a set of introduction pages. Both find their
 * nodes by path in awake(), open with popOpen() and close through shrinkAndDestroy(), with
 * closing_ blocking further taps meanwhile. Their texts come from the text table by consecutive
 * ids, so entries and pages must stand in the order of the table.
 */
#include "game/frontend/info_pages.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/core_links.h"
#include "game/frontend/frontend_ui.h"
#include "game/save/wr_text.h"

namespace game {

namespace {
constexpr float kCloseSeconds = 0.4f;
}

void CJPanel::awake() {
    engine::Node& n = node();
    root = n.find("root");
    Content = n.find("root/Scroll View/Viewport/Content");
    close_btn1 = n.find("root/close");
    TitleText = n.find("root/biaoti");
    frontend::popOpen(root.get(), false);
    frontend::setTableText(world(), TitleText.get(), titleId);
    frontend::onTap(this, close_btn1.get(), &CJPanel::onClick);
    initChild();
}

// Child i takes text firstDescriptionId + i: with the default 28 the first entry shows 28 and the
// seventh 34, just below the title's 35. Without a WRText, every entry is shown as not earned.
void CJPanel::initChild() {
    if (!Content) return;
    WRText* file = WRText::instance(world());
    if (!file) log().warn("CJPanel: no WRText to read the achievements from");
    for (std::size_t i = 0; i < Content->childCount(); ++i) {
        engine::Node* entry = Content->child(i);
        const bool earned = file && file->GetInfo(int(i));
        frontend::setShown(entry->find("icon/1"), earned);
        frontend::setShown(entry->find("icon/2"), !earned);
        frontend::setTableText(world(), entry->find("miaoshu"), firstDescriptionId + int(i));
    }
}

void CJPanel::onClick(engine::Node*) {
    if (closing_) return;
    closing_ = true;
    playButtonSound(world());
    frontend::shrinkAndDestroy(world(), root.get(), node(), kCloseSeconds);
}

void JSPanel::awake() {
    engine::Node& n = node();
    root = n.find("root");
    Last_btn = n.find("root/last");
    Next_btn = n.find("root/next");
    close_btn1 = n.find("root/close");
    TitleText = n.find("root/biaoti");
    contentText = n.find("root/neirong");
    frontend::popOpen(root.get(), false);
    for (engine::NodeRef* b : {&Last_btn, &Next_btn, &close_btn1})
        frontend::onTap(this, b->get(), &JSPanel::onClick);
    frontend::setTableText(world(), TitleText.get(), titleId);
    texts.apply(world());
    showPage();
    frontend::setShown(Last_btn, false);
}

void JSPanel::showPage() {
    frontend::setTableText(world(), contentText.get(), firstPageId + nowPage - 1);
}

void JSPanel::onClick(engine::Node* button) {
    if (closing_) return;
    playButtonSound(world());
    engine::NodeRef b(button);
    // The range tests keep nowPage between 1 and pageCount, because showPage() computes the text
    // id from it: by default pages 1 to 5 read ids 6 to 10.
    if (b == Last_btn && nowPage > 1) {
        --nowPage;
    } else if (b == Next_btn && nowPage < pageCount) {
        ++nowPage;
    } else if (b == close_btn1) {
        closing_ = true;
        frontend::shrinkAndDestroy(world(), root.get(), node(), kCloseSeconds);
    }
    // With five pages, page 1 offers only next, pages 2 to 4 offer both and page 5 only last.
    if (nowPage == 1) {
        frontend::setShown(Last_btn, false);
        frontend::setShown(Next_btn, true);
    } else {
        frontend::setShown(Next_btn, nowPage != pageCount);
        frontend::setShown(Last_btn, true);
    }
    showPage();
}

}  // namespace game
