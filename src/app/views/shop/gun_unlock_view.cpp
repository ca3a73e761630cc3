/*
 * Lays out the unlock ladder in a single pass when the window is created. onCreate() compares the
 * player's recharge total with the table to find the next level, clones the layout's item once per
 * row, then widens the list, fills the bar and scrolls. Both the next-level search and the bar
 * rely on the rows being in rising order of recharge.
 */
#include "app/views/shop/gun_unlock_view.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/res_path.h"
#include "config/power_unlock_config.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {

GunUnlockView::GunUnlockView() : PopupView({.size = SIZE, .title = _T("SHOP_GUN_UNLOCK_TITLE")}, UI_FILE) {}

void GunUnlockView::onCreate() {
    PopupView::onCreate();
    auto* progress = getUIChild("pnlProgress");
    auto* total = getUIChild<Text>("txtTotal");
    auto* tip = getUIChild<Text>("txtTip");
    auto* bar = getUIChild<ProgressBar>("barRecharge");
    auto* barText = getUIChild<Text>("txtProgress");
    auto* unlock = getUIChild<Button>("btnUnlock");
    auto* unlockLabel = getUIChild<Text>("txtBtn");
    auto* list = getUIChild<ScrollView>("listGunLevel");
    Node* itemTemplate = getUIChild("pnlLevelItem");
    require(progress && total && tip && bar && barText && unlock && unlockLabel && list && itemTemplate,
            "GunUnlockView: the layout lacks a part");
    total->setText(_T("SHOP_TOTAL_RECHARGE_TITLE"));
    tip->setText(_T("SHOP_TOTAL_RECHARGE_TIP"));
    unlockLabel->setText(_T("SHOP_UNLOCK_LABEL"));
    unlock->onClick([] { viewMgr().close(GUN_UNLOCK_VIEW); });

    const int64_t charged = ctrls().get<RoleCtrl>().getModel().getChargeNum();
    const auto table = _C<PowerUnlockConfig>();
    const auto& rows = table.rows();
    // Keeps the first row whose threshold is above the total, counted from 1 so that 0 can mean
    // none is left. With thresholds 10, 50 and 100 and a total of 50, _next becomes 3, since
    // reaching a threshold exactly unlocks it.
    for (size_t i = 0; i < rows.size(); ++i)
        if (_next == 0 && charged < rows[i].recharge) _next = i + 1;

    itemTemplate->setVisible(false);
    const Size itemSize = itemTemplate->size();
    const float step = OTHER_SCALE * itemSize.width + ITEM_GAP;
    const float middle = list->size().height / 2;
    float right = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const PowerUnlockConfig& row = rows[i];
        auto copy = cloneTemplate(*itemTemplate);
        // The reference is taken before the copy is moved into the list, which owns the item from
        // then on; _items holds plain pointers to the same nodes.
        Node& item = *copy;
        list->inner().addChild(std::move(copy));
        const bool locked = charged < row.recharge;
        const bool next = i + 1 == _next;
        if (auto* level = findChild<Text>(&item, "txtLevel")) level->setText(std::to_string(row.power));
        if (auto* need = findChild<Text>(&item, "txtNeed"))
            need->setText(fmt::sprintf(_T("SHOP_GUN_UNLOCK_LABEL"), row.recharge));
        if (auto* gun = findChild<ImageView>(&item, "imgGun")) gun->setImage(resPath::getIcon(row.icon + ".png"));
        if (Node* lock = seekChild(&item, "imgLock")) lock->setVisible(locked);
        if (Node* open = seekChild(&item, "imgUnlock")) open->setVisible(!locked);
        if (Node* mark = seekChild(&item, "imgSelect")) mark->setVisible(next);
        // Items stand side by side at the smaller size; the next level takes its full width, pushing the rest on.
        const float scale = next ? 1.0F : OTHER_SCALE;
        // Items are placed by their left edge, so those after the enlarged one move by the width
        // it gained. For a width of 100 the step is 90: if row 2 is next it spans 90 to 190, and
        // row 3 starts at 180 + 20 = 200, keeping the gap of 10.
        const float shift = _next != 0 && i + 1 > _next ? (1 - OTHER_SCALE) * itemSize.width : 0;
        item.setAnchor({0, 0.5F});
        item.setScale(scale);
        item.setPosition(static_cast<float>(i) * step + shift, middle);
        right = std::max(right, item.position().x + scale * itemSize.width);
        _items.push_back(&item);
    }
    // The scrolling area is only ever widened, so a short ladder keeps the size the layout gave
    // it.
    if (right > list->innerSize().width) list->setInnerSize({right, list->innerSize().height});

    const int64_t top = rows.empty() ? 0 : rows.back().recharge;
    auto& all = progress->add(make<HTMLLabel>(
        HTMLLabelParams{.fontSize = ALL_FONT_SIZE, .text = fmt::sprintf(_T("SHOP_GUN_UNLOCK_ALL"), top)}));
    all.setName("txtUnlockAll");
    all.setAnchor({1, 0.5F});
    all.setPosition(progress->size().width - 24, tip->position().y);
    // The text shows the real total while the bar is capped: 150 against a last threshold of 100
    // reads "150/100" on a full bar. An empty table gives a top of 0, and the bar is full without
    // dividing by it.
    barText->setText(fmt::format("{}/{}", charged, top));
    bar->setPercent(top > 0 ? static_cast<float>(std::min<int64_t>(charged, top)) * 100.0F / static_cast<float>(top)
                            : 100.0F);
    // The share of rows before the next one gives the position: row 5 of 10 scrolls to 40 percent.
    // A finished ladder has _next at 0 and is left unscrolled.
    if (_next >= SCROLL_FROM_ROW)
        list->scrollToPercent(static_cast<float>(_next - 1) * 100.0F / static_cast<float>(rows.size()), SCROLL_SECONDS);
}

}  // namespace ondavel
