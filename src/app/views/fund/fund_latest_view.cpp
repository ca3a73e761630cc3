/*
 * Shows the last rounds of all prizes as rows that count down, and switches between that list and
 * two panels laid over it, past rounds and formula. Requests go to FundCtrl and their answers come
 * back as model events, which rebuild the rows or fill a panel and bring it to the front. Of the
 * list and the two panels one is visible at a time, so each handler that shows one hides the
 * others. A timer started in onCreate lowers the remaining time of each row.
 */
#include "app/views/fund/fund_latest_view.h"

#include <utility>

#include "app/app.h"
#include "app/ctrls/fund_ctrl.h"
#include "app/utils/display_text.h"
#include "app/views/fund/fund_detail_records.h"
#include "app/views/fund/fund_formula.h"
#include "app/views/fund/fund_prize_picture.h"
#include "app/views/fund/fund_widgets.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace ondavel {

using fundWidgets::setText;
using fundWidgets::withNumber;
using fundWidgets::withText;

// The node belongs to the list, so a row must not be used after the list has dropped its items.
// The round is a copy, whose leftTime this view counts down by itself.
struct FundLatestView::Row {
    Node* node = nullptr;
    FundLatestRound round;
    FundPrizePicture picture;
};

FundLatestView::FundLatestView() : ViewBase(UI_FILE) {
    setName(NODE_NAME);
}

// Row and the full panel types are known here and not in the header, and destroying the row vector
// needs Row complete.
FundLatestView::~FundLatestView() = default;

void FundLatestView::onCreate() {
    _list = &needUIChild<ListView>("listLatest");
    _template = cloneTemplate(needUIChild("pnlItemLatest"));
    _check = &needUIChild<CheckBox>("chkShow");
    FundCtrl& fund = ctrls().get<FundCtrl>();
    setText(*getUINode(), "txtShow", _T("FUND_SHOW_TYPE"));
    _check->setSelected(fund.getModel().isShowReal());
    // The box takes no touches of its own; the panel around it flips the box, so one touch cannot
    // flip it twice.
    _check->setTouchEnabled(false);
    needUIChild<Widget>("pnlShowType").onClick([this] {
        _check->setSelected(!_check->selected());
        ctrls().get<FundCtrl>().getLastFinishRounds(_check->selected());
    });

    // The callbacks read _records and _formula at the touch, by which time both are set, though
    // neither is when the lambdas are made. Back from the past rounds leads to the list, back from
    // the formula to the past rounds.
    auto records = std::make_unique<FundDetailRecords>([this] {
        _records->setVisible(false);
        _formula->setVisible(false);
        _list->setVisible(true);
    });
    records->onCreate();
    _records = &add(std::move(records));
    auto formula = std::make_unique<FundFormula>([this](const std::optional<FundCalDetail>&) {
        _formula->setVisible(false);
        _list->setVisible(false);
        _records->setVisible(true);
    });
    formula->onCreate();
    _formula = &add(std::move(formula));
    _records->setVisible(false);
    _formula->setVisible(false);

    // The events below name no model and listen to the one set here.
    setModel(&fund.getModel());
    addModelEvent(FundModel::EVENT_LATEST_RECORDS,
                  [this](const std::vector<FundLatestRound>& rounds) { showRounds(rounds); });
    addModelEvent(FundModel::EVENT_DOWNLOAD_IMAGE, [this](const PrizeImageRef& image) {
        // Matched by picture, not by prize: several rows may show the same one, and each of them
        // has to stop waiting.
        for (auto& row : _rows)
            if (row->round.md5 == image.md5) row->picture.arrived(image.md5);
    });
    // The grid asks for past rounds and formulas too: a hidden list opens no panel for them.
    addModelEvent(FundModel::EVENT_DETAIL_RECORDS_DATA, [this](const FundItemHistory& history) {
        if (!fundWidgets::shown(*this)) return;
        // The history carries the rounds, while title and picture come from the row of the same
        // prize. The first match is enough, and with no match the view stays as it is.
        for (const auto& row : _rows) {
            if (row->round.itemId != history.itemId) continue;
            _records->updateDetailRecords({row->round.itemId, row->round.title, row->round.md5}, history.rounds);
            _records->setVisible(true);
            _formula->setVisible(false);
            _list->setVisible(false);
            return;
        }
    });
    addModelEvent(FundModel::EVENT_FORMULA_DATA, [this](const std::optional<FundCalDetail>& data) {
        if (!fundWidgets::shown(*this)) return;
        _formula->setCalDetailList(data);
        _formula->setVisible(true);
        _records->setVisible(false);
        _list->setVisible(false);
    });
    every(TICK, [this] { tick(); });
}

// Empties the list at once, so rows of an earlier request do not stand there until the answer
// arrives. The filter sent is the box's present state.
void FundLatestView::getRecords() {
    _list->removeAllItems();
    _list->jumpToTop();
    _rows.clear();
    ctrls().get<FundCtrl>().getLastFinishRounds(_check->selected());
}

void FundLatestView::reset() {
    _list->setVisible(true);
    _records->setVisible(false);
    _formula->setVisible(false);
}

std::vector<Node*> FundLatestView::rows() const {
    std::vector<Node*> out;
    out.reserve(_rows.size());
    for (const auto& row : _rows) out.push_back(row->node);
    return out;
}

// A row past the end counts as not waiting.
bool FundLatestView::waiting(size_t row) const {
    return row < _rows.size() && _rows[row]->picture.waiting();
}

void FundLatestView::showRounds(const std::vector<FundLatestRound>& rounds) {
    _list->removeAllItems();
    _list->jumpToTop();
    _rows.clear();
    for (const FundLatestRound& round : rounds) {
        auto made = cloneTemplate(*_template);
        made->setVisible(true);
        Node& node = _list->pushBackItem(std::move(made));
        auto row = std::make_unique<Row>(
            Row{.node = &node,
                .round = round,
                .picture = FundPrizePicture(needChild<ImageView>(node, "imgItem"), needChild(node, "imgLoading"))});
        setText(node, "txtRound", withNumber("FUND_DETAIL_RECORD_ROUND", round.round));
        setText(node, "txtName", round.title);
        setText(node, "txtTimes", withNumber("FUND_DETAIL_RECORD_TIMES", round.winJoinNum));
        setText(node, "txtTotalTimes", withNumber("FUND_RECORDS_NEED", round.maxJoinNum));
        setText(node, "txtWinName", withText("FUND_DETAIL_RECORD_NICKNAME", round.winNickname));
        setText(node, "txtTime", withText("FUND_DETAIL_RECORD_TIME", round.endTime));
        auto& past = needChild<Button>(node, "btnPast");
        setText(past, "txtBtn", _T("FUND_DETAIL_RECORD"));
        // Keeps the id by value, since round refers to the event's list and that need not live
        // until the touch.
        past.onClick([itemId = round.itemId] { ctrls().get<FundCtrl>().getHistoryRounds(itemId); });
        drawCountdown(*row);
        row->picture.load(round.md5, round.image);
        _rows.push_back(std::move(row));
    }
    _list->jumpToTop();
}

// Switches a row between countdown and result. The winner's texts were already set by showRounds,
// so reaching zero needs no new request, just a change of visibility.
void FundLatestView::drawCountdown(Row& row) {
    const bool counting = row.round.leftTime > 0;
    Node& node = *row.node;
    needChild(node, "pnlLeftTime").setVisible(counting);
    for (const char* name : {"txtTimes", "txtWinName", "txtTime"}) needChild(node, name).setVisible(!counting);
    if (counting)
        setText(node, "txtLeftTime",
                withText("FUND_LATEST_LEFT_TIME", formatLeftTime(static_cast<double>(row.round.leftTime))));
}

void FundLatestView::tick() {
    for (auto& row : _rows) {
        // Finished rows are skipped, so the time never falls below zero. A row with 2 left shows 1
        // after one tick; the next makes it 0 and drawCountdown reveals the winner.
        if (row->round.leftTime <= 0) continue;
        --row->round.leftTime;
        drawCountdown(*row);
    }
}

}  // namespace ondavel
