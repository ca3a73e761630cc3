/*
 * Fills the rules window once, on creation: the title is set and fitted, then the rich text goes
 * into the list, and `_content` keeps a plain pointer to the label handed over to it.
 */
#include "app/views/component/rule_view.h"

#include "app/app.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {

RuleView::RuleView(RuleViewParams params) : ViewBase(UI_FILE), _params(std::move(params)) {}

void RuleView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    auto* title = &needUIChild<Text>("txtTitle");
    auto* close = &needUIChild<Button>("btnClose");
    auto* list = &needUIChild<ListView>("listContent");
    close->onClick([this] { viewMgr().close(*this); });
    if (!_params.title.empty()) title->setText(_params.title);
    // Measured after the text is set, so the layout's own title is fitted too: a width of 450
    // gives the scale 360 / 450 = 0.8.
    const float width = title->size().width;
    if (width > TITLE_MAX_WIDTH) title->setScale(TITLE_MAX_WIDTH / width);
    if (_params.content.empty()) return;

    auto label = make<HTMLLabel>(HTMLLabelParams{.textWidth = CONTENT_WIDTH, .fontSize = CONTENT_FONT_SIZE});
    label->setString(_params.content);
    // The list starts it at the top of its inner area, which grows to hold it.
    _content = &list->pushBackItem(std::move(label));
    list->jumpToTop();
}

}  // namespace ondavel
