/*
 * Fills a list with one row for each past round of a single prize and reuses those rows from one
 * call to the next. updateDetailRecords first moves the rows in use to a pool, then takes a row
 * from it or clones the template for each record, hands the node to the list and fills it. The
 * rows share one prize picture, so a single download event serves them all. onCreate must run
 * first, as it finds the list and the template.
 */
#include "app/views/fund/fund_detail_records.h"

#include <utility>

#include "app/app.h"
#include "app/ctrls/fund_ctrl.h"
#include "app/views/fund/fund_prize_picture.h"
#include "app/views/fund/fund_widgets.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace ondavel {

using fundWidgets::setText;
using fundWidgets::withNumber;
using fundWidgets::withText;

// A row and its picture; `held` owns it while it waits in the pool, the list while it is in use.
struct FundDetailRecords::Row {
    Node* node = nullptr;
    std::unique_ptr<Node> held;
    FundPrizePicture picture;
    int64_t round = 0;
};

FundDetailRecords::FundDetailRecords(std::function<void()> onBack) : ViewBase(UI_FILE), _onBack(std::move(onBack)) {
    setName(NODE_NAME);
}

// Defined here because Row is incomplete in the header and destroying the row vectors needs the
// whole type.
FundDetailRecords::~FundDetailRecords() = default;

void FundDetailRecords::onCreate() {
    _list = &needUIChild<ListView>("listRecords");
    _template = cloneTemplate(needUIChild("pnlItem"));
    needUIChild<Button>("btnBack").onClick([this] {
        if (_onBack) _onBack();
    });
    addModelEvent(ctrls().get<FundCtrl>().getModel(), FundModel::EVENT_DOWNLOAD_IMAGE,
                  [this](const PrizeImageRef& image) {
                      // The grid names its item; a list's row only the picture.
                      if (image.itemId != _item.itemId && image.md5 != _item.md5) return;
                      for (auto& row : _used) row->picture.arrived(_item.md5);
                  });
}

void FundDetailRecords::updateDetailRecords(Item data, const std::vector<FundPastRound>& records) {
    _item = std::move(data);
    for (auto& row : _used) {
        // The node leaves the list and the row owns it again, so it outlives its time on show.
        row->held = row->node->detach();
        _pool.push_back(std::move(row));
    }
    _used.clear();
    // One check of the cached file does for every row; when it passes, arrived shows the picture
    // without load checking the same file again.
    const bool cached = ctrls().get<FundCtrl>().checkMD5(_item.md5);
    for (size_t i = 0; i < records.size(); ++i) {
        std::unique_ptr<Row> row;
        if (!_pool.empty()) {
            // Rows change places through the pool: after a list of three and then one of one, it
            // holds the old second and third row, and the next call adds the first behind them. So
            // fill has to set everything that depends on a row's place, the button's visibility
            // included.
            row = std::move(_pool.front());
            _pool.erase(_pool.begin());
        } else {
            auto node = cloneTemplate(*_template);
            node->setVisible(true);
            // Taken before node is moved into held, as the row and the two lookups below still
            // need it.
            Node& made = *node;
            row = std::make_unique<Row>(
                Row{.node = &made,
                    .held = std::move(node),
                    .picture = FundPrizePicture(needChild<ImageView>(made, "imgItem"), needChild(made, "imgLoading"))});
        }
        _list->pushBackItem(std::move(row->held));
        fill(*row, records[i], i == 0);
        if (cached)
            row->picture.arrived(_item.md5);
        else
            row->picture.load(_item.md5);
        _used.push_back(std::move(row));
    }
    _list->jumpToTop();
}

void FundDetailRecords::fill(Row& row, const FundPastRound& record, bool first) {
    Node& node = *row.node;
    row.round = record.round;
    setText(node, "txtRound", withNumber("FUND_DETAIL_RECORD_ROUND", record.round));
    setText(node, "txtName", _item.title);
    setText(node, "txtNickname", withText("FUND_DETAIL_RECORD_NICKNAME", record.nickname));
    setText(node, "txtTimes", withNumber("FUND_DETAIL_RECORD_TIMES", record.count));
    setText(node, "txtNumber", withNumber("FUND_DETAIL_RECORD_LUCKYNUM", record.ticketId));
    setText(node, "txtTime", withText("FUND_DETAIL_RECORD_TIME", record.logTime));
    auto& calc = needChild<Button>(node, "btnCalInfo");
    setText(calc, "txtBtn", _T("FUND_CAL_DETAIL"));
    calc.setVisible(first);
    // The round is fixed when the row is filled, while the prize id is read from _item at the
    // touch.
    calc.onClick([this, round = record.round] { ctrls().get<FundCtrl>().getLuckyCardCalDetail(_item.itemId, round); });
}

std::vector<Node*> FundDetailRecords::rows() const {
    std::vector<Node*> out;
    out.reserve(_used.size());
    for (const auto& row : _used) out.push_back(row->node);
    return out;
}

bool FundDetailRecords::waiting() const {
    for (const auto& row : _used)
        if (row->picture.waiting()) return true;
    return false;
}

}  // namespace ondavel
