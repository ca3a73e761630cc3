/*
 * Builds one list item for each row of the online award table and keeps it in step with the day's
 * state in the activity model. onCreate fills in what the table fixes, shows each step as waiting
 * and asks for the state; from then on redraw, run by the model's event, switches the items
 * between countdown, claim button and stamp. An item's tag carries the row id, which joins the
 * item, the table and the model's states.
 */
#include "app/views/online_award/online_award_view.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/utils/display_text.h"
#include "app/utils/res_path.h"
#include "app/views/view_mgr.h"
#include "config/material.h"
#include "config/online_award_config.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr TextOutline AWARD_OUTLINE{.color = {0, 0, 0, 255}, .width = 1.5F};

// Hides the other two parts as it shows one, so an item never bears two states at once. A part the
// layout lacks is skipped.
void showOnly(Node& item, std::string_view shown) {
    for (std::string_view name : {"btnGet", "imgGotSign", "pnlTime"})
        if (Node* part = ViewBase::seekChild(&item, name)) part->setVisible(name == shown);
}

}  // namespace

OnlineAwardView::OnlineAwardView() : PopupView({.size = SIZE, .title = _T("ONLINE_AWARD_TITLE")}, UI_FILE) {}

ActivityModel& OnlineAwardView::model() const {
    return ctrls().get<ActivityCtrl>().getModel();
}

void OnlineAwardView::onCreate() {
    PopupView::onCreate();
    _list = getUIChild<ListView>("listAward");
    require(_list != nullptr, "OnlineAwardView: the layout lacks listAward");
    setModel(&model());
    addModelEvent(ActivityModel::EVENT_UPDATE_ONLINE_AWARD, [this] { redraw(); });

    const auto materials = _C<Material>();
    for (const OnlineAwardConfig& row : _C<OnlineAwardConfig>()) {
        Node& item = _list->pushBackDefaultItem();
        item.setVisible(true);
        item.setTag(row.id);
        if (auto* title = dynamic_cast<Text*>(seekChild(&item, "txtItemTitle"))) title->setText(row.title);
        if (auto* icon = dynamic_cast<ImageView*>(seekChild(&item, "imgIcon")))
            icon->setImage(resPath::getIcon(row.icon + ".png"));
        if (auto* award = dynamic_cast<Text*>(seekChild(&item, "txtAward"))) {
            // Goods found in the material table read as amount and name run together, 500 and Gold
            // giving 500Gold; any other award falls back on its own name.
            const Material* goods = row.award.goodsId ? materials.find(*row.award.goodsId) : nullptr;
            award->setText(goods ? fmt::format("{}{}", row.award.amount, goods->name) : row.award.name);
            award->setTextColor(AWARD_COLOR);
            award->setOutline(AWARD_OUTLINE);
        }
        if (auto* time = dynamic_cast<Text*>(seekChild(&item, "txtTime"))) {
            time->setTextColor(TIME_COLOR);
            time->setText("");
        }
        if (auto* get = dynamic_cast<Button*>(seekChild(&item, "btnGet"))) {
            if (auto* caption = dynamic_cast<Text*>(seekChild(get, "txtBtn"))) {
                caption->setText(_T("ACTIVITY_GET_LABEL"));
                caption->setFontSize(BUTTON_FONT_SIZE);
            }
            // The click handler outlives this loop, so it holds copies and no reference to the
            // row.
            const int id = row.id;
            const GoodsAward award = row.award;
            get->onClick([id, award] { ctrls().get<ActivityCtrl>().receiveOnlineAward(id, award); });
        }
        // Until the first tick nothing is known: every step waits.
        showOnly(item, "pnlTime");
    }
    ctrls().get<ActivityCtrl>().getOnlineInfo();
}

void OnlineAwardView::redraw() {
    // Until the state has come, the items keep the waiting look from onCreate.
    const OnlineAwardInfo* info = model().getOnlineInfo();
    if (!info) return;
    const auto rows = _C<OnlineAwardConfig>();
    for (Node* item : _list->items()) {
        const int id = item->tag();
        const auto type = info->types.find(id);
        const OnlineAwardConfig* row = rows.find(id);
        // A step missing from the state or from the table keeps its last look.
        if (type == info->types.end() || !row) continue;
        switch (type->second) {
            case ActivityConst::GotType::CAN_GET: showOnly(*item, "btnGet"); break;
            case ActivityConst::GotType::GOT: showOnly(*item, "imgGotSign"); break;
            // The time left is the step's own time less the time online: after 130 seconds online,
            // a step at 300 has 170 to go.
            default:
                showOnly(*item, "pnlTime");
                if (auto* time = dynamic_cast<Text*>(seekChild(item, "txtTime")))
                    time->setText(fmt::sprintf(_T("ACTIVITY_ONLINE_NEXT_AWARD"),
                                               formatLeftTime(static_cast<double>(row->time - info->onlineTimeLen))));
        }
    }
}

}  // namespace ondavel
