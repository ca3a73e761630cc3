/*
 * Shows exchange records as rows of a list in a popup. Opening it sets the column titles,
 * subscribes to the fund model's records event and then asks the fund controller for the records.
 * The rows are built when that event delivers them, not by the request's return.
 */
#include "app/views/exchange/exchange_records_view.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/fund_ctrl.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace ondavel {

ExchangeRecordsView::ExchangeRecordsView()
    : PopupView({.size = SIZE, .title = _T("EXCHANGE_RECORDS_TITLE"), .isBlankClose = true}, UI_FILE) {}

void ExchangeRecordsView::onCreate() {
    PopupView::onCreate();
    needUIChild<Text>("txtNameTitle").setText(_T("EXCHANGE_RECORDS_TITLE_NAME"));
    needUIChild<Text>("txtPriceTitle").setText(_T("EXCHANGE_RECORDS_TITLE_PRICE"));
    needUIChild<Text>("txtTimeTitle").setText(_T("EXCHANGE_RECORDS_TITLE_TIME"));
    needUIChild<Text>("txtStateTitle").setText(_T("EXCHANGE_RECORDS_TITLE_STATE"));
    _list = &needUIChild<ListView>("listRecords");

    FundCtrl& fund = ctrls().get<FundCtrl>();
    setModel(&fund.getModel());
    // Subscribed before the request below, so that the event is not missed however soon it comes;
    // _list is already set because the handler uses it.
    addModelEvent(FundModel::EVENT_EXCHANGE_RECORDS,
                  [this](const std::vector<ExchangeRecord>& records) { showRecords(records); });
    fund.getExchangeRecords();
}

// Appends one row per record in the order given; an empty list adds none.
void ExchangeRecordsView::showRecords(const std::vector<ExchangeRecord>& records) {
    for (const ExchangeRecord& record : records) {
        Node& row = _list->pushBackDefaultItem();
        row.setVisible(true);
        needChild<Text>(row, "txtName").setText(record.title);
        needChild<Text>(row, "txtPrice").setText(fmt::format("{}", record.price));
        needChild<Text>(row, "txtTime").setText(record.cTime);
        needChild<Text>(row, "txtState").setText(record.status);
    }
}

}  // namespace ondavel
