/*
 * Builds a button with an optional title and lays a dark layer over it, clipped by a copy of the
 * button's picture. Selection changes nothing but whether that layer is visible, and `shaded`
 * reads the same flag back, so no separate selected state is kept here.
 */
#include "app/views/component/radio_button.h"

#include "app/views/component/widget_factory.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/sprite.h"

namespace ondavel {
namespace {

constexpr float SHADE_ALPHA_THRESHOLD = 0.5F;

}  // namespace

RadioButton::RadioButton(const GroupButtonParams& params) : GroupButton(params.image, params.image) {
    if (!params.name.empty()) setName(params.name);
    if (!params.text.empty()) {
        setTitleText(params.text);
        setTitleFont(params.font.empty() ? WidgetFactory::DEFAULT_FONT_NAME : params.font);
        setTitleFontSize(params.fontSize.value_or(WidgetFactory::DEFAULT_FONT_SIZE));
        const Color3 color = params.fontColor.value_or(WidgetFactory::DEFAULT_BUTTON_COLOR);
        setTitleColor({color.r, color.g, color.b, 255});
    }
    // The stencil and the layer take the size the button has now; nothing here resizes them later.
    const Size box = size();
    auto stencil = std::make_unique<Sprite>(params.image);
    stencil->setAnchor({0, 0});
    stencil->setSize(box);
    auto& shade = add<ClippingNode>(std::move(stencil));
    shade.setAlphaThreshold(SHADE_ALPHA_THRESHOLD);
    auto& layer = shade.add<ColorLayer>(Color4{0, 0, 0, SHADE_OPACITY}, box);
    layer.setName("shade");
    _shade = &shade;
    // This comes last because `setSelected` goes through `_shade`, which is null until the line
    // above.
    setSelected(params.selected);
}

void RadioButton::setSelected(bool selected) {
    _shade->setVisible(!selected);
}

bool RadioButton::shaded() const {
    return _shade->visible();
}

}  // namespace ondavel
