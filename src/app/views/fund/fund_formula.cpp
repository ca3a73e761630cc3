/*
 * Shows the parts of a winning number's calculation as panels in one list and folds the second
 * panel's record rows in and out. setCalDetailList stores the data, rebuilds the rows and leaves
 * them closed; the toggle then only changes sizes, positions and visibility. Each change of a
 * panel's size ends in relayout, which places the toggle bar and refreshes the list. onCreate must
 * run first, since it looks up the nodes the other methods use.
 */
#include "app/views/fund/fund_formula.h"

#include <utility>

#include "app/app.h"
#include "app/views/fund/fund_widgets.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

using fundWidgets::setText;

constexpr Color4 FLAGGED{255, 60, 48, 255};

void setResult(Node& panel, std::string text) {
    setText(panel, "txtResult", std::move(text));
}

std::string result(int64_t value) {
    return "= " + std::to_string(value);
}

}  // namespace

FundFormula::FundFormula(std::function<void(const std::optional<FundCalDetail>&)> onBack)
    : ViewBase(UI_FILE), _onBack(std::move(onBack)) {
    setName(NODE_NAME);
}

void FundFormula::onCreate() {
    _list = &needUIChild<ListView>("listFormulaDetail");
    Node& cal1 = needChild(*_list, "pnlCal1");
    _cal2 = &needChild(*_list, "pnlCal2");
    Node& cal3 = needChild(*_list, "pnlCal3");
    _cal4 = &needChild(*_list, "pnlCal4");
    _records = &needChild(*_cal2, "pnlRecords");
    _recordTitle = &needChild(*_records, "pnlRecordTitle");
    _recordTemplate = &needChild(*_records, "pnlRecordItem");
    // The template stays in the tree, hidden: its copies are made visible one by one, and its
    // height and x still place the rows.
    _recordTemplate->setVisible(false);
    _arrow = &needChild(*_cal2, "imgShow");

    setText(*getUINode(), "txtFormula", _T("FUND_FORMULA"));
    setText(cal1, "txtTitle", _T("FUND_FORMULA_TITLE_A"));
    setText(cal1, "txtResolve", _T("FUND_FORMULA_RESOLVE_A"));
    setText(cal3, "txtTitle", _T("FUND_FORMULA_TITLE_C"));
    setText(cal3, "txtResolve", _T("FUND_FORMULA_RESOLVE_C"));
    setText(*_cal4, "txtTitle", _T("FUND_FORMULA_TITLE_D"));
    setText(*_recordTitle, "txtTimeTitle", _T("FUND_CAL_DETAIL_TIME"));
    setText(*_recordTitle, "txtNameTitle", _T("FUND_CAL_DETAIL_NAME"));

    needChild<Widget>(*_cal2, "pnlShow").onClick([this] { toggleRecords(); });
    needUIChild<Button>("btnBack").onClick([this] {
        // The data goes back to the owner with the touch, empty when the panel shows none.
        if (_onBack) _onBack(_data);
    });
}

void FundFormula::setCalDetailList(const std::optional<FundCalDetail>& data) {
    _list->jumpToTop();
    _data = data;
    Node& cal1 = needChild(*_list, "pnlCal1");
    Node& cal3 = needChild(*_list, "pnlCal3");
    // Rows of the previous data leave the panel before their pointers are dropped; otherwise they
    // would stay under the new ones.
    for (Node* row : _rows) row->removeFromParent();
    _rows.clear();
    if (!_data) {
        // Without data both panels shrink to nothing and take no room in the list. closeRecords is
        // not used here, because it would give _cal2 its scale and closed height back.
        for (Node* panel : {_cal2, _cal4}) {
            panel->setScale(1, 0);
            panel->setSize(0, 0);
        }
        _records->setVisible(false);
        _open = false;
        setResult(cal1, "");
        setResult(cal3, "");
        relayout();
        return;
    }
    setResult(cal1, result(_data->aPoint));
    setResult(cal3, result(_data->maxJoinNum));
    setResult(*_cal4, result(_data->lucyNum));
    const float rowHeight = _recordTemplate->size().height;
    for (size_t i = 0; i < _data->records.size(); ++i) {
        const FundCalRecord& record = _data->records[i];
        Node& row = _records->add(cloneTemplate(*_recordTemplate));
        row.setVisible(true);
        // Rows stack upwards from 0: with a template 30 high, records 0, 1 and 2 stand at 0, 30
        // and 60.
        row.setPosition(_recordTemplate->x(), static_cast<float>(i) * rowHeight);
        setText(row, "txtTime", record.time);
        setText(row, "txtNumber", std::to_string(record.num));
        setText(row, "txtNickname", record.nickname);
        if (record.flag) needChild<Text>(row, "txtNumber").setTextColor(FLAGGED);
        _rows.push_back(&row);
    }
    // Also restores the scale and size of _cal2 after a call without data; _cal4 gets its own back
    // just below.
    closeRecords();
    _cal4->setScale(1, 1);
    _cal4->setSize(PANEL_WIDTH, D_HEIGHT);
    relayout();
}

void FundFormula::toggleRecords() {
    if (_open)
        closeRecords();
    else
        openRecords();
}

void FundFormula::closeRecords() {
    _open = false;
    _records->setVisible(false);
    _records->setSize(PANEL_WIDTH, 0);
    _cal2->setScale(1, 1);
    _cal2->setSize(PANEL_WIDTH, RECORDS_CLOSED_HEIGHT);
    _arrow->setScaleX(1);
    setText(*_cal2, "txtShow", _T("FUND_CAL_DETAIL_SHOW"));
    relayout();
}

// Makes room for the rows with the title above them. Three rows of 30 and a title of 30 put the
// title at 90, make the record panel 120 high and _cal2 160, and relayout then sets the toggle bar
// at 120. Without data nothing opens, so the collapsed panel keeps its zero size.
void FundFormula::openRecords() {
    if (!_data) return;
    _open = true;
    const float rowHeight = _recordTemplate->size().height;
    const float rows = static_cast<float>(_rows.size()) * rowHeight;
    _records->setVisible(true);
    _recordTitle->setPosition(_recordTitle->x(), rows);
    _records->setSize(PANEL_WIDTH, rows + _recordTitle->size().height);
    _cal2->setSize(PANEL_WIDTH, _records->size().height + RECORDS_CLOSED_HEIGHT);
    _arrow->setScaleX(-1);
    setText(*_cal2, "txtShow", _T("FUND_CAL_DETAIL_HIDE"));
    relayout();
}

// Must follow every change of a panel's size, or the list keeps the old arrangement. For a closed
// _cal2 the bar stands at 40 - 40 = 0.
void FundFormula::relayout() {
    // The bar of the toggle keeps to the top of its panel as the panel grows.
    const float height = _cal2->size().height;
    needChild(*_cal2, "pnlShow").setPosition(needChild(*_cal2, "pnlShow").x(), height - RECORDS_CLOSED_HEIGHT);
    _list->refreshView();
}

}  // namespace ondavel
