/*
 * Lays a row of tabs over a popup window's content panel. The constructor adds the radio group to
 * the frame, with a callback into onSelectIndexChanged when the caller gave no handler. Layout
 * places the row from the content's top edge, and its first pass also takes the row's height off
 * the content before the base class lays out.
 */
#include "app/views/component/tab_view.h"

namespace ondavel {
namespace {

RadioGroup::Params withDefaults(RadioGroup::Params group) {
    if (group.buttonImage.empty()) group.buttonImage = TabView::DEFAULT_BUTTON_IMAGE;
    return group;
}

}  // namespace

TabView::TabView(Params params) : PopupView(params.popup) {
    RadioGroup::Params group = withDefaults(std::move(params.group));
    if (!group.handler) {
        group.handler = [this](int newIndex, int oldIndex) { onSelectIndexChanged(newIndex, oldIndex); };
    }
    _group = &getFrame().add<RadioGroup>(std::move(group));
}

void TabView::doLayout() {
    Panel& content = getContentPanel();
    if (!_shortened && _group) {
        _shortened = true;
        // The top edge comes down by the row's height; the bottom edge stays.
        const float row = _group->size().height;
        // With height 300, anchor 0.5 and y 200 the bottom is at 50; a row of 40 leaves height 260
        // and y 180, so the bottom is still at 50.
        const Size size = content.size();
        const float bottom = content.position().y - content.anchor().y * size.height;
        content.setSize(size.width, size.height - row);
        content.setPosition(content.position().x, bottom + content.anchor().y * (size.height - row));
    }
    PopupView::doLayout();
    if (!_group) return;
    const Size size = content.size();
    const float left = content.position().x - content.anchor().x * size.width;
    const float top = content.position().y + (1 - content.anchor().y) * size.height;
    _group->setPosition(left + TAB_INSET_X, top + TAB_GAP_Y);
}

}  // namespace ondavel
