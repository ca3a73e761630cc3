/*
 * Puts a reward's icon at the middle of the popup's content panel and, when there is a
 * description, a shadowed label beneath it. The entry animation, closing and callback are left to
 * `AwardPopup`.
 */
#include "app/views/component/award_view.h"

#include "app/app.h"
#include "app/utils/res_path.h"
#include "app/views/component/widget_factory.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {

AwardView::AwardView(const AwardViewParams& params) : AwardPopup(TITLE_Y, LIGHT_SCALE, params.callback) {
    auto& icon = getContent().add(WidgetFactory::image(
        {.image = resPath::getIcon(params.icon + std::string(".png")), .widget = {.touch = false}}));
    icon.setName("imgIcon");
    icon.setAnchor({0.5F, 0.5F});
    // Without a description no label is made, so a search for "txtDesc" finds nothing.
    if (params.desc.empty()) return;
    auto desc = WidgetFactory::label({.text = params.desc, .fontSize = params.fontSize, .widget = {.touch = false}});
    desc->setName("txtDesc");
    desc->setAnchor({0.5F, 0.5F});
    // Measured from the panel's origin, where the icon is centred; negative is downwards.
    desc->setPosition(0, DESC_Y);
    desc->setShadow(TextShadow{DESC_SHADOW_COLOR, DESC_SHADOW_OFFSET, DESC_SHADOW_BLUR});
    getContent().add(std::move(desc));
}

}  // namespace ondavel
