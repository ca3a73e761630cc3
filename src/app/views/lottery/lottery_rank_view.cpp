/*
 * Asks the lottery controller for the ranking and turns the answer into list rows when the model's
 * event arrives. The same fillRow writes the list rows and the player's fixed row, so both show
 * equal values for him.
 */
#include "app/views/lottery/lottery_rank_view.h"

#include <string>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/lottery_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

// Columns count from 1, so column 2 is the node txtContent2.
Text& content(Node& row, int column) {
    return ViewBase::needChild<Text>(row, fmt::format("txtContent{}", column));
}

}  // namespace

LotteryRankView::LotteryRankView(LotteryRankViewParams /*params*/)
    : PopupView({.size = SIZE, .title = _T("LOTTERY_RANK_TITLE")}, UI_FILE) {}

void LotteryRankView::onCreate() {
    PopupView::onCreate();
    _list = &needUIChild<ListView>("listRecord");
    _mine = &needUIChild("pnlMyItem");
    auto* header = &needUIChild("pnlTitle");
    auto* caption = &needUIChild<Text>("txt_myRank");
    const char* titles[] = {"TXT_RANK", "TXT_NAME", "TXT_JOIN_NUM", "TXT_REWARD"};
    for (int i = 0; i < 4; ++i)
        if (auto* text = findChild<Text>(header, fmt::format("txtTitle{}", i + 1))) text->setText(_T(titles[i]));
    caption->setText(_T("TXT_MY_RANK"));
    // Set before any answer, since the player may be missing from the ranking; his row then keeps
    // this nickname, and its other columns stay as the layout has them.
    content(*_mine, 2).setText(ctrls().get<RoleCtrl>().getModel().getRoleInfo().nickname);

    LotteryCtrl& lottery = ctrls().get<LotteryCtrl>();
    setModel(&lottery.getModel());
    addModelEvent(LotteryModel::EVENT_GET_LOTTERY_RANK_INFO,
                  [this](const std::vector<LotteryRankItem>& items) { showRank(items); });
    // Asked last, so that the listener is in place even for a controller that answers within the
    // call.
    lottery.getRank();
}

void LotteryRankView::showRank(const std::vector<LotteryRankItem>& items) {
    const int32_t self = ctrls().get<RoleCtrl>().getModel().getRoleId();
    for (size_t i = 0; i < items.size(); ++i) {
        Node& row = _list->pushBackDefaultItem();
        row.setVisible(true);
        // The rank is the place in the answer plus one; equal hunt counts still get different
        // ranks.
        fillRow(row, i + 1, items[i]);
        if (items[i].roleId == self) fillRow(*_mine, i + 1, items[i]);
    }
}

void LotteryRankView::fillRow(Node& row, size_t rank, const LotteryRankItem& item) {
    content(row, 1).setText(std::to_string(rank));
    Text& name = content(row, 2);
    name.setText(item.nickname);
    // A long name is drawn smaller, whole, rather than over the next column.
    const float width = name.size().width;
    // The width is measured after the text is set. At 200 wide the scale is 140 / 200 = 0.7; a
    // name that fits gets scale 1.
    name.setScale(width > NAME_WIDTH ? NAME_WIDTH / width : 1);
    name.setTextColor(NAME_COLOR);
    content(row, 3).setText(std::to_string(item.joinTimes));
    Text& award = content(row, 4);
    award.setText(fmt::format("{}Coin", item.award));
    award.setTextColor(AWARD_COLOR);
}

}  // namespace ondavel
