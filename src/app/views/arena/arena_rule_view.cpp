/*
 * Shows the rule text of one config row as a rich-text label in a popup's scroll view.
 */
#include "app/views/arena/arena_rule_view.h"

#include <algorithm>

#include "app/app.h"
#include "config/rule_config.h"
#include "engine/ui/scroll_view.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {

ArenaRuleView::ArenaRuleView(NoParams /*params*/)
    : PopupView({.size = SIZE, .title = _T("ARENA_RULE_TITLE"), .isBlankClose = true}, UI_FILE) {}

void ArenaRuleView::onCreate() {
    PopupView::onCreate();
    auto& scroll = needUIChild<ScrollView>("vmRule");
    const RuleConfig* row = _C<RuleConfig>().find(RULE_KEY);
    // Without the row the window opens with no text and content() stays null.
    if (!row) return;
    const Size view = scroll.size();
    auto label = make<HTMLLabel>(
        HTMLLabelParams{.textWidth = view.width - TEXT_MARGIN, .fontSize = FONT_SIZE, .space = ROW_SPACE});
    label->setString(row->content);
    label->setAnchor({0, 1});
    // Never shorter than the view, so short text still starts at the top: a label 250 high in a
    // view 300 high hangs from y 300 down to 50.
    const float height = std::max(view.height, label->size().height);
    scroll.setInnerSize({scroll.innerSize().width, height});
    label->setPosition(0, height);
    _content = &scroll.inner().add(std::move(label));
    scroll.jumpToTop();
}

}  // namespace ondavel
