/*
 * Builds a tip from a rich-text label and a nine-slice box behind it. The label is made and
 * wrapped first, because the box takes its size from the finished text.
 */
#include "app/views/component/tip.h"

#include <algorithm>

#include "app/views/component/widget_factory.h"
#include "engine/engine.h"
#include "engine/ui/image_view.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

constexpr int kLabelZ = 2;

}  // namespace

Tip::Tip(const TipParams& params) {
    setName("tip");
    // Lets a fade applied to the tip reach the label and the box together.
    setCascadeOpacity(true);
    auto label = make<HTMLLabel>(HTMLLabelParams{.fontSize = FONT_SIZE, .text = params.text});
    // As wide as the screen at most: a longer text is set in rows.
    const float maxWidth = engine().designSize().width;
    if (label->size().width > maxWidth) label->setTextWidth(maxWidth);
    label->setName("txtTip");
    const Size text = label->size();
    _label = &add(std::move(label), kLabelZ);

    auto background = WidgetFactory::image({.image = TIP_BG, .widget = {.touch = false}});
    background->setNineSlice(TIP_CAP_INSETS);
    background->setOpacity(BG_OPACITY);
    background->setAnchor({0.5F, 0.5F});
    // A text of 180 by 28 gets the minimum box, 300 by 50; one of 400 by 60 gets 500 by 70.
    background->setSize(std::max(text.width + TEXT_PADDING.width, MIN_WIDTH),
                        std::max(text.height + TEXT_PADDING.height, MIN_HEIGHT));
    _background = &add(std::move(background));
}

}  // namespace ondavel
