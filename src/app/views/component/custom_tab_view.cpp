/*
 * Builds a tab window from a reduced set of parameters and moves its tab buttons into a side
 * column. The parameters are first translated for the base class, which creates the content panel
 * and the button group. The constructor then hangs a column on the content and hands the group
 * over to it, and each later layout centres the group there.
 */
#include "app/views/component/custom_tab_view.h"

#include "app/views/component/custom_button.h"
#include "engine/ui/panel.h"

namespace ondavel {
namespace {

constexpr float GROUP_BELOW_CENTRE = 5;
constexpr Color4 TAB_TITLE_OUTLINE{70, 30, 6, 255};
constexpr float TAB_TITLE_OUTLINE_WIDTH = 2;

TabView::Params tabParams(CustomTabView::Params params) {
    RadioGroup::Params group = std::move(params.group);
    group.direction = RadioGroup::DIRECTION_VERTICAL;
    group.space = 0;
    // The default pictures go with the default button class only. An entry that names even one
    // picture keeps its own pair.
    if (!group.buttonClass) {
        group.buttonClass = [](const GroupButtonParams& entry) { return std::make_unique<CustomButton>(entry); };
        for (auto& entry : group.buttons) {
            if (!entry.normal.empty() || !entry.pressed.empty()) continue;
            entry.normal = CustomTabView::TAB_NORMAL;
            entry.pressed = CustomTabView::TAB_SELECTED;
        }
    }
    return {.popup = {.size = params.size.value_or(CustomTabView::DEFAULT_SIZE),
                      .title = params.title.empty() ? CustomTabView::DEFAULT_TITLE : params.title,
                      .showClose = params.showClose,
                      .isBlankClose = params.isBlankClose,
                      .hideOther = params.hideOther},
            .group = std::move(group)};
}

}  // namespace

CustomTabView::CustomTabView(Params params) : TabView(tabParams(std::move(params))) {
    Panel& content = getContentPanel();
    auto& column = content.add<Panel>();
    column.setName("pnlTabColumn");
    column.setSize(COLUMN_WIDTH, content.size().height + COLUMN_EXTRA_HEIGHT);
    column.setAnchor({1, 0.5F});
    // The right edge sits 10 inside the content, so 59 of the 69 width stand out to the left. For
    // a content height of 300 the column is 320 high and centred at 140, reaching from -20 to 300.
    column.setPosition(10, content.size().height / 2 - 10);
    _column = &column;
    RadioGroup& group = getTabGroup();
    // Detaching passes ownership to the column, while getTabGroup still reaches the same group for
    // later layouts.
    column.addChild(group.detach());
    // The tab titles stand out from the tab pictures with a dark rim.
    for (GroupButton* button : group.getButtons())
        button->setTitleOutline(TextOutline{TAB_TITLE_OUTLINE, TAB_TITLE_OUTLINE_WIDTH});
}

void CustomTabView::doLayout() {
    PopupView::doLayout();  // NOLINT(bugprone-parent-virtual-call): the tabs stand in the column, not above the content
    // The pointer stays null until the constructor has built the column, and a layout before that
    // has nothing to centre.
    if (!_column) return;
    RadioGroup& group = getTabGroup();
    const Size column = _column->size();
    const Size size = group.size();
    group.setPosition(column.width / 2 - size.width / 2, column.height / 2 - GROUP_BELOW_CENTRE - size.height / 2);
}

}  // namespace ondavel
