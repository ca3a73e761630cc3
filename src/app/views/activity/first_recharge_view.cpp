/*
 * Fills three award panels from the global settings as the window is created; nothing is asked of
 * the server and nothing is updated later. An award's goods row, when there is one, supplies its
 * picture and name.
 */
#include "app/views/activity/first_recharge_view.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/utils/global.h"
#include "app/utils/res_path.h"
#include "config/material.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {

FirstRechargeView::FirstRechargeView() : ViewBase(UI_FILE) {}

void FirstRechargeView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    const auto& awards = global().FIRST_CHARGE_AWARDS;
    for (int i = 1; i <= AWARDS; ++i) {
        Node& panel = needUIChild(fmt::format("pnlAward{}", i));
        auto& icon = needChild<ImageView>(panel, "imgIcon");
        auto& text = needChild<Text>(panel, "txtAward");
        // With two awards in the settings the third panel is hidden, and further awards than three
        // are not shown.
        if (static_cast<size_t>(i) > awards.size()) {
            panel.setVisible(false);
            continue;
        }
        const AwardItem& award = awards[static_cast<size_t>(i) - 1];
        std::string picture = award.icon;
        std::string name = award.name;
        // The award's own icon and name, taken above, stand when it names no goods or when the
        // goods have no row.
        if (award.goodsId) {
            if (const Material* goods = _C<Material>().find(*award.goodsId)) {
                picture = goods->iconBig;
                name = goods->name;
            } else {
                logWarning("no material row for the first-charge goods {}", *award.goodsId);
            }
        }
        if (!picture.empty()) icon.setImage(resPath::getIcon(picture + ".png"));
        // An award named Rose with amount 3 reads Rosex3; without a positive amount the name
        // stands alone.
        text.setText(award.amount > 0 ? fmt::format("{}x{}", name, award.amount) : name);
    }
    needUIChild<Button>("btnClose").onClick([] { viewMgr().close(FIRST_RECHARGE_VIEW); });
    // The offer only advertises: the recharge itself is the shop's, which this button does not open.
    needUIChild<Button>("btnRecharge").onClick([] { viewMgr().close(FIRST_RECHARGE_VIEW); });
}

}  // namespace ondavel
