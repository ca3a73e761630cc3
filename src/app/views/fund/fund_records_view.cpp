/*
 * Lists the player's own rounds under three sub-tabs: running, finished and won. Choosing a
 * sub-tab clears the list and asks FundCtrl for its rounds; the answer arrives as a model event
 * holding a variant, and the kind of list in it decides which row template is cloned and which
 * fields are filled. _current ties the two together, as an answer is drawn only when it fits the
 * sub-tab chosen now. A touch on a running or finished row opens a box with that round's numbers.
 */
#include "app/views/fund/fund_records_view.h"

#include <utility>
#include <variant>

#include "app/app.h"
#include "app/ctrls/fund_ctrl.h"
#include "app/views/component/alert_params.h"
#include "app/views/fund/fund_prize_picture.h"
#include "app/views/fund/fund_widgets.h"
#include "app/views/view_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/list_view.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {

using fundWidgets::setText;
using fundWidgets::withNumber;
using fundWidgets::withText;

namespace {

// The three arrays share one order, which is also that of the variant's lists in showRecords:
// entry i belongs to the sub-tab with value i + 1. A change to one has to be made in all of them.
constexpr const char* TEMPLATES[] = {"pnlItemRunning", "pnlItemFinish", "pnlItemAwards"};
constexpr const char* TABS[] = {"tabRunning", "tabFinish", "tabAwards"};
constexpr const char* TAB_KEYS[] = {"FUND_RECORDS_TAB_RUNNING", "FUND_RECORDS_TAB_FINISH", "FUND_RECORDS_TAB_AWARDS"};
constexpr Vec2 NUMS_SCROLL_POS{0, -10};

}  // namespace

// The list owns the node; md5 is kept to find the rows a downloaded picture belongs to.
struct FundRecordsView::Row {
    Node* node = nullptr;
    std::string md5;
    FundPrizePicture picture;
};

FundRecordsView::FundRecordsView() : ViewBase(UI_FILE) {
    setName(NODE_NAME);
}

FundRecordsView::~FundRecordsView() = default;

void FundRecordsView::onCreate() {
    _list = &needUIChild<ListView>("listRoleRecords");
    _nullTip = &needUIChild<Text>("txtNullTip");
    _nullTip->setText(_T("FUND_RECORDS_NULL"));
    _nullTip->setVisible(false);
    // The templates stay in the layout, hidden, because addRow looks them up by name for each row;
    // the copy is then made visible.
    for (const char* name : TEMPLATES) needUIChild(name).setVisible(false);
    for (int i = 0; i < 3; ++i) {
        _tabs[i] = &needUIChild<CheckBox>(TABS[i]);
        setText(*_tabs[i], "txtTab", _T(TAB_KEYS[i]));
        // The box's new state is ignored: whichever way the touch turned it, selectSub marks the
        // tabs again by itself.
        _tabs[i]->onSelect([this, sub = static_cast<Sub>(i + 1)](bool) { selectSub(sub); });
    }
    mark(RUNNING);

    FundModel& model = ctrls().get<FundCtrl>().getModel();
    setModel(&model);
    addModelEvent(FundModel::EVENT_RECORDS_DATA, [this](const FundRoundRecords& records) { showRecords(records); });
    addModelEvent(FundModel::EVENT_DOWNLOAD_IMAGE, [this](const PrizeImageRef& image) {
        for (auto& row : _rows)
            if (row->md5 == image.md5) row->picture.arrived(image.md5);
    });
}

void FundRecordsView::getRecords() {
    reset();
    ask();
}

// Returns to the first sub-tab without asking for data, so the rows on show stay until getRecords
// or a change of sub-tab.
void FundRecordsView::reset() {
    _current = RUNNING;
    mark(RUNNING);
}

void FundRecordsView::selectSub(Sub sub) {
    // Comes before the early return, since a touch on the current tab may have cleared its box and
    // the mark has to be put back.
    mark(sub);
    if (sub == _current) return;
    _current = sub;
    ask();
}

void FundRecordsView::mark(Sub sub) {
    for (int i = 0; i < 3; ++i) _tabs[i]->setSelected(i + 1 == sub);
}

// Clears the rows of the previous sub-tab before asking, so they never stand under the new tab's
// mark. _rows goes together with the list's items, as its entries point at their nodes.
void FundRecordsView::ask() {
    _list->removeAllItems();
    _list->jumpToTop();
    _rows.clear();
    FundCtrl& fund = ctrls().get<FundCtrl>();
    switch (_current) {
        case RUNNING: fund.getRoleRunRounds(); break;
        case FINISH: fund.getRoleFinishRounds(); break;
        case AWARDS: fund.getRoleLuckyRounds(); break;
    }
}

std::vector<Node*> FundRecordsView::rows() const {
    std::vector<Node*> out;
    out.reserve(_rows.size());
    for (const auto& row : _rows) out.push_back(row->node);
    return out;
}

// Clones the named template into the list and starts its picture. The Row lies on the heap, so the
// returned reference stays good while _rows grows, until _rows is cleared.
FundRecordsView::Row& FundRecordsView::addRow(const char* templateName, const std::string& image,
                                              const std::string& md5) {
    auto made = cloneTemplate(needUIChild(templateName));
    made->setVisible(true);
    Node& node = _list->pushBackItem(std::move(made));
    auto row = std::make_unique<Row>(
        Row{.node = &node,
            .md5 = md5,
            .picture = FundPrizePicture(needChild<ImageView>(node, "imgItem"), needChild(node, "imgLoading"))});
    row->picture.load(md5, image);
    _rows.push_back(std::move(row));
    return *_rows.back();
}

void FundRecordsView::showRecords(const FundRoundRecords& records) {
    // Each kind of list answers one sub-tab; a late answer of another is not drawn.
    if (static_cast<int>(records.index()) + 1 != _current) return;
    _list->removeAllItems();
    _rows.clear();
    // Works on whichever list the variant holds, so one line sets the empty tip for all three
    // kinds.
    std::visit([this](const auto& list) { _nullTip->setVisible(list.empty()); }, records);
    if (const auto* running = std::get_if<std::vector<FundRunningRound>>(&records)) {
        for (const FundRunningRound& round : *running) {
            Node& node = *addRow(TEMPLATES[0], round.image, round.md5).node;
            setText(node, "txtRound", withNumber("FUND_DETAIL_RECORD_ROUND", round.round));
            setText(node, "txtName", round.title);
            setText(node, "txtTimes", withNumber("FUND_DETAIL_RECORD_TIMES", round.joinNum));
            setText(node, "txtTotalTimes", withNumber("FUND_RECORDS_NEED", round.maxJoinNum));
            setText(node, "txtRemain", withNumber("FUND_RECORDS_REMAIN", round.leftNum));
            setText(node, "txtShowNum", _T("FUND_RECORDS_SHOW_NUM"));
            // The bar shows the part already taken: with 100 needed and 25 left, it is given 75 of
            // 100.
            needChild<ProgressBar>(node, "barJoinNum")
                .setPercent(
                    static_cast<float>(fundWidgets::percent(round.maxJoinNum - round.leftNum, round.maxJoinNum)));
            // The touch may come long after the event, so the lambda owns a copy of the round with
            // its numbers. The cast to a reference throws if a template's root is not a Widget.
            dynamic_cast<Widget&>(node).onClick(
                [round] { showNumbers(round.round, round.title, round.joinNum, round.cardNums); });
        }
    } else if (const auto* finished = std::get_if<std::vector<FundFinishedRound>>(&records)) {
        for (const FundFinishedRound& round : *finished) {
            Node& node = *addRow(TEMPLATES[1], round.image, round.md5).node;
            setText(node, "txtRound", withNumber("FUND_DETAIL_RECORD_ROUND", round.round));
            setText(node, "txtName", round.title);
            setText(node, "txtMyTimes", withNumber("FUND_DETAIL_RECORD_TIMES", round.joinNum));
            setText(node, "txtTimes", withNumber("FUND_DETAIL_RECORD_TIMES", round.winJoinNum));
            setText(node, "txtTotalTimes", withNumber("FUND_RECORDS_NEED", round.maxJoinNum));
            setText(node, "txtNickname", withText("FUND_DETAIL_RECORD_NICKNAME", round.winNickname));
            setText(node, "txtNumber", withNumber("FUND_DETAIL_RECORD_LUCKYNUM", round.winNum));
            setText(node, "txtTime", withText("FUND_DETAIL_RECORD_TIME", round.endTime));
            setText(node, "txtShowNum", _T("FUND_RECORDS_SHOW_NUM"));
            dynamic_cast<Widget&>(node).onClick(
                [round] { showNumbers(round.round, round.title, round.joinNum, round.cardNums); });
        }
    } else if (const auto* won = std::get_if<std::vector<FundWonRound>>(&records)) {
        for (const FundWonRound& round : *won) {
            Node& node = *addRow(TEMPLATES[2], round.image, round.md5).node;
            setText(node, "txtRound", withNumber("FUND_DETAIL_RECORD_ROUND", round.round));
            setText(node, "txtName", round.title);
            setText(node, "txtTimes", withNumber("FUND_DETAIL_RECORD_TIMES", round.winJoinNum));
            setText(node, "txtTotalTimes", withNumber("FUND_RECORDS_NEED", round.maxJoinNum));
            setText(node, "txtNumber", withNumber("FUND_DETAIL_RECORD_LUCKYNUM", round.winNum));
            setText(node, "txtTime", withText("FUND_DETAIL_RECORD_TIME", round.endTime));
            setText(node, "txtState", round.status);
            auto& share = needChild<Button>(node, "btnShare");
            setText(share, "txtBtn", _T("FUND_RECORDS_SHARE"));
            // Copies just the two values the request needs and not the whole round.
            share.onClick([title = round.title, joinNum = round.winJoinNum] {
                ctrls().get<FundCtrl>().getShowOffInfo(title, joinNum);
            });
        }
    }
    _list->jumpToTop();
}

// Puts a break before each number whose index is a multiple of NUMS_PER_LINE, except the first, so
// the text neither starts nor ends with an empty line. If the constant were 3, the numbers 1 to 4
// would give "1  2  3  <br/>4  ". No numbers give an empty text.
std::string FundRecordsView::numbersMarkup(const std::vector<int64_t>& numbers) {
    std::string out;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0 && i % NUMS_PER_LINE == 0) out += "<br/>";
        out += std::to_string(numbers[i]) + "  ";
    }
    return out;
}

// Builds the box's content, a heading above a scrolling block of numbers, and passes it to the
// alert. It uses nothing of the view, so the row lambdas can call it without holding this.
void FundRecordsView::showNumbers(int64_t round, const std::string& title, int64_t joinNum,
                                  const std::vector<int64_t>& numbers) {
    auto content = std::make_unique<Node>();
    content->setSize(NUMS_CONTENT_SIZE);
    // The box centres its content on itself.
    content->setAnchor({0.5F, 0.5F});
    auto& head = content->add<HTMLLabel>(HTMLLabelParams{.fontSize = NUMS_FONT_SIZE});
    head.setString(withNumber("FUND_RECORDS_JOIN_NUMS", joinNum));
    head.setAnchor({0.5F, 1});
    head.setPosition(NUMS_CONTENT_SIZE.width / 2, NUMS_CONTENT_SIZE.height);
    auto& scroll = content->add<ScrollView>();
    scroll.setSize(NUMS_SCROLL_SIZE);
    scroll.setPosition(NUMS_SCROLL_POS);
    scroll.setBounceEnabled(true);
    auto& label =
        scroll.inner().add<HTMLLabel>(HTMLLabelParams{.textWidth = NUMS_SCROLL_SIZE.width, .fontSize = NUMS_FONT_SIZE});
    label.setString(numbersMarkup(numbers));
    label.setAnchor({0, 1});
    // The inner area is at least as high as the scroll view, which keeps a short text at the top.
    // In a view 200 high, a label of 60 gives an area of 200 and stands with its top at 200; a
    // label of 340 gives 340 and scrolls.
    const float height = std::max(NUMS_SCROLL_SIZE.height, label.size().height);
    scroll.setInnerSize({NUMS_SCROLL_SIZE.width, height});
    label.setPosition(0, height);
    scroll.jumpToTop();
    // The box's title is markup, so the prize's title is escaped and cannot be read as tags, while
    // the round's text stands inside the font tag as it is. The content moves to the box last,
    // after head, scroll and label have been set up.
    viewMgr().alert({.size = NUMS_BOX_SIZE,
                     .type = AlertViewType::INFO,
                     .title = "<font color=#1E90FF >" + withNumber("FUND_DETAIL_RECORD_ROUND", round) + "</font>" +
                              HTMLLabel::escape(title),
                     .contentNode = std::move(content)});
}

}  // namespace ondavel
