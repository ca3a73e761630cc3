/*
 * Sets up a tab button from its parameters, with WidgetFactory defaults for the title, and keeps
 * the highlight in step with the selection.
 */
#include "app/views/component/custom_button.h"

#include "app/views/component/widget_factory.h"

namespace ondavel {

CustomButton::CustomButton(const GroupButtonParams& params) : GroupButton(params.normal, params.pressed) {
    setName(params.name.empty() ? DEFAULT_BTN_NAME : params.name);
    setPressZoom(false);
    // Without a text, the font, size and colour parameters are not read.
    if (!params.text.empty()) {
        setTitleText(params.text);
        setTitleFont(params.font.empty() ? WidgetFactory::DEFAULT_FONT_NAME : params.font);
        setTitleFontSize(params.fontSize.value_or(WidgetFactory::DEFAULT_FONT_SIZE));
        const Color3 color = params.fontColor.value_or(WidgetFactory::DEFAULT_BUTTON_COLOR);
        setTitleColor({color.r, color.g, color.b, 255});
    }
}

void CustomButton::setSelected(bool selected) {
    if (!enabled()) return;
    _selected = selected;
    setHighlighted(selected);
}

// Puts back a highlight that was lost while selected; an unselected button is left untouched.
void CustomButton::touchEvent(TouchPhase /*phase*/) {
    if (_selected && !highlighted()) setHighlighted(true);
}

}  // namespace ondavel
