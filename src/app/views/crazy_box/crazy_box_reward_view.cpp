/*
 * Fills the prize list once, while the window is being created, from the prizes the crazy box
 * model holds at that moment. It binds no model event, so a later answer does not change an open
 * list.
 */
#include "app/views/crazy_box/crazy_box_reward_view.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/crazy_box_ctrl.h"
#include "app/utils/res_path.h"
#include "app/views/crazy_box/crazy_box_icon.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {

CrazyBoxRewardView::CrazyBoxRewardView(NoParams /*params*/) : ViewBase(UI_FILE) {}

void CrazyBoxRewardView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    needUIChild<Text>("txtTitle").setText(_T("CRAZY_AWARD_LIST"));
    needUIChild<Text>("txtTip").setText(_T("CRAZY_TIP"));
    needUIChild<Button>("btnClose").onClick([this] { viewMgr().close(*this); });
    const auto& prizes = ctrls().get<CrazyBoxCtrl>().getModel().getConf();
    for (int pos = 1; pos <= CrazyBoxModel::BOXES; ++pos) {
        Node& cell = needUIChild(fmt::format("pnlItem_{}", pos));
        auto& icon = needChild<ImageView>(cell, "imgIcon");
        auto& name = needChild<Text>(cell, "txtName");
        const bool shown = static_cast<size_t>(pos) <= prizes.size();
        icon.setVisible(shown);
        name.setVisible(shown);
        // With fewer prizes than cells, the cells left over lose their picture and name but stay
        // in place themselves; an empty list does this to the whole board.
        if (!shown) continue;
        // Cells count from 1 and prizes from 0, so pnlItem_1 shows prizes[0].
        const CrazyBoxConfig& prize = prizes[static_cast<size_t>(pos - 1)];
        icon.setImage(resPath::getIcon(prize.icon + ".png"));
        fitCrazyIcon(icon, ICON_SIDE, ICON_SIDE);
        name.setText(prize.content);
    }
}

}  // namespace ondavel
