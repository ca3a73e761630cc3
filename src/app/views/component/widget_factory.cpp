/*
 * Turns plain parameter structs into ready widgets and hands ownership to the caller. Labels and
 * images first pass through apply for the settings they share, then receive their own content.
 * Edit boxes have separate parameters and do not go through apply.
 */
#include "app/views/component/widget_factory.h"

#include "app/app.h"
#include "app/views/component/edit_box_defaults.h"
#include "engine/core/error.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {

// Flags only switch things on, and unset optionals or an empty name leave the widget as it is. The
// position is the exception: it is written each time, so omitted coordinates put the widget at (0,
// 0).
void WidgetFactory::apply(Widget& widget, const WidgetParams& params) {
    if (params.enabled) widget.setEnabled(true);
    if (params.visible) widget.setVisible(true);
    if (params.touch) widget.setTouchEnabled(true);
    if (params.z) widget.setZOrder(*params.z);
    if (!params.name.empty()) widget.setName(params.name);
    if (params.tag) widget.setTag(*params.tag);
    if (params.color) widget.setColor(*params.color);
    if (params.size) widget.setSize(*params.size);
    widget.setPosition(params.x, params.y);
}

std::unique_ptr<Text> WidgetFactory::label(const LabelParams& params) {
    auto text = make<Text>();
    apply(*text, params.widget);
    text->setFont(params.font.empty() ? DEFAULT_TTF_FONT : params.font);
    text->setFontSize(params.fontSize.value_or(DEFAULT_TTF_FONT_SIZE));
    text->setText(params.text);
    return text;
}

std::unique_ptr<ImageView> WidgetFactory::image(const ImageParams& params) {
    require(!params.image.empty(), "[WidgetFactory.image] invalid params.image");
    auto image = make<ImageView>();
    apply(*image, params.widget);
    image->setImage(params.image);
    return image;
}

std::unique_ptr<EditBox> WidgetFactory::newEditBox(const EditBoxParams& params) {
    auto box = make<EditBox>(params.size);
    // An empty background falls back to the one in the run state. The App::exists check comes
    // first, so a box can also be built with no App running.
    const std::string& background =
        params.background.empty() && App::exists() ? app().runState<EditBoxDefaults>().background : params.background;
    if (!background.empty()) box->setBackground(background);
    box->setFont(params.fontName.empty() ? DEFAULT_FONT_NAME : params.fontName);
    box->setFontSize(params.fontSize);
    box->setTextColor(params.fontColor);
    box->setInputMode(params.inputMode);
    box->setPlaceholder(params.placeHolder);
    box->setText(params.defaultText);
    box->setPassword(params.password);
    box->setMaxLength(params.maxLength);
    // Bound to the box's own lifetime, so the subscription ends with the box.
    if (params.handler) box->onEvent(box->lifetime(), params.handler);
    return box;
}

}  // namespace ondavel
