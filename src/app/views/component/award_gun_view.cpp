/*
 * Fills the popup's content panel with one card that holds the cannon's picture and its caption.
 * Both are children of the card and are placed from its size, so they grow in with the panel that
 * `AwardPopup` animates.
 */
#include "app/views/component/award_gun_view.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/utils/res_path.h"
#include "app/views/component/widget_factory.h"
#include "config/shop_gun.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {

AwardGunView::AwardGunView(const AwardGunViewParams& params) : AwardPopup(TITLE_Y, LIGHT_SCALE, params.callback) {
    auto& card = getContent().add(WidgetFactory::image({.image = CARD_IMAGE, .widget = {.touch = false}}));
    card.setName("imgCard");
    card.setAnchor({0.5F, 0.5F});
    const Size size = card.size();

    auto& gun = card.add(make<ImageView>());
    gun.setName("imgGun");
    gun.setImage(resPath::getIcon(gunIcon(params.gunId) + std::string(".png")));
    gun.setAnchor({0.5F, 0.5F});
    gun.setPosition(size.width / 2, size.height / 2);

    const ShopGun* row = _C<ShopGun>().find(params.gunId);
    // The caller's name wins, then the table's; a cannon without a row gets an empty caption.
    const std::string caption = !params.goodsName.empty() ? params.goodsName : row ? row->name : std::string();
    auto& name =
        card.add(WidgetFactory::label({.text = caption, .fontSize = NAME_FONT_SIZE, .widget = {.touch = false}}));
    name.setName("txtName");
    name.setOutline(TextOutline{NAME_OUTLINE, 1});
    name.setAnchor({0.5F, 1});
    // The anchor is the label's top edge, so a taller text grows downwards from `NAME_TOP` below
    // the card's edge.
    name.setPosition(size.width / 2, size.height - NAME_TOP);
}

std::string AwardGunView::gunIcon(int gunId) {
    if (const ShopGun* row = _C<ShopGun>().find(gunId)) return row->icon;
    // The number is padded to two digits: 7 gives "gun_07", 12 gives "gun_12".
    return fmt::format("gun_{:02d}", gunId);
}

}  // namespace ondavel
