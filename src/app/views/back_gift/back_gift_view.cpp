/*
 * Shows the returning player's gift as a row of icons with a claim button. onCreate() wires the
 * button to RoleCtrl, and addItems() clones one layout item for each award of the gift passed in.
 * Cannons are looked up in ShopGun and other goods in Material.
 */
#include "app/views/back_gift/back_gift_view.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/res_path.h"
#include "config/material.h"
#include "config/shop_gun.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text.h"

namespace ondavel {

BackGiftView::BackGiftView(BackGiftViewParams params) : ViewBase(UI_FILE), _params(std::move(params)) {}

void BackGiftView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    auto& get = needUIChild<Button>("btnGet");
    get.setTitleText(_T("ACTIVITY_GET_LABEL"));
    // The claim sends the same award list that addItems() draws, read from the view's own _params.
    get.onClick([this] { ctrls().get<RoleCtrl>().getReturnAward(_params.config.award); });
    addItems();
}

void BackGiftView::addItems() {
    Node& awards = needUIChild("pnlAwards");
    Node& item = needUIChild("pnlAwardItem");
    const auto& list = _params.config.award;
    const auto n = static_cast<float>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const GoodsAward& award = list[i];
        Node& copy = awards.add(cloneTemplate(item));
        copy.setVisible(true);
        // The row is laid out around x = 0. Three awards stand at -180, -60 and 60; n is a float
        // so that an odd count keeps its half.
        copy.setPosition({(static_cast<float>(i) - n / 2) * ITEM_SPACE, ITEM_Y});
        auto* icon = &needChild<ImageView>(copy, "imgIcon");
        auto* name = &needChild<Text>(copy, "txtName");
        name->setOutline(TextOutline{Color4(colors::black), 2});
        // isGun() decides which id is read: gunId here, goodsId in the other branches.
        if (award.isGun()) {
            name->setText(award.name);
            if (const ShopGun* gun = _C<ShopGun>().find(*award.gunId)) {
                icon->setImage(resPath::getIcon(gun->icon + ".png"));
                icon->setScale(GUN_SCALE);
            } else {
                // A missing cannon row costs only the picture, as the name comes from the award
                // itself.
                logWarning("no shop_gun row for the returning gift's cannon {}: shown without its picture",
                           *award.gunId);
                icon->setVisible(false);
            }
        } else if (const Material* goods = _C<Material>().find(*award.goodsId)) {
            // Amount and name are joined without a space. If the goods are unknown, the amount
            // alone is shown.
            name->setText(fmt::format("{}{}", award.amount, goods->name));
            icon->setImage(resPath::getIcon(goods->iconBig + ".png"));
        } else {
            logWarning("no material row for the returning gift's goods {}", *award.goodsId);
            name->setText(std::to_string(award.amount));
            icon->setVisible(false);
        }
    }
}

}  // namespace ondavel
