/*
 * Wraps the label to the area's width, then on each new text grows the content if needed and pins
 * the label's top-left corner to the content's top.
 */
#include "app/views/component/rich_text_scroll.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"

namespace ondavel {

RichTextScroll::RichTextScroll(ScrollView& area, HTMLLabelParams params, float left, float right)
    : _area(area), _left(left) {
    params.textWidth = std::max(area.size().width - left - right, 1.0F);
    auto label = make<HTMLLabel>(std::move(params));
    label->setAnchor({0, 1});
    _label = &area.inner().add(std::move(label));
}

void RichTextScroll::setText(std::string markup) {
    ScrollView* area = _area.get();
    HTMLLabel* label = _label.get();
    if (!area || !label) return;
    label->setString(std::move(markup));
    const Size inner = area->innerSize();
    const float height = label->size().height;
    if (height > inner.height) area->setInnerSize({inner.width, height});
    // This must follow the growth, since y counts from the bottom: a 500-high text in a 300-high
    // area puts the label's top at 500.
    label->setPosition(_left, area->innerSize().height);
    area->jumpToTop();
}

}  // namespace ondavel
