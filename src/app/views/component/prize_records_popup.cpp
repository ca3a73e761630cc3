/*
 * Shows prize records as rows of a list and turns their times into text. The constructor passes
 * the title and layout on; `onCreate` then looks up the list, and `addRecords` writes through that
 * pointer, so records must come after `onCreate`.
 */
#include "app/views/component/prize_records_popup.h"

#include <ctime>

#include "app/app.h"
#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace ondavel {

PrizeRecordsPopup::PrizeRecordsPopup(const std::string& titleKey, std::string timeFormat, std::string_view uiFile)
    : PopupView({.size = SIZE, .title = _T(titleKey)}, uiFile), _timeFormat(std::move(timeFormat)) {}

void PrizeRecordsPopup::onCreate() {
    PopupView::onCreate();
    _list = &needUIChild<ListView>("listRecord");
    require(_list->itemTemplate() != nullptr, "PrizeRecordsPopup: the layout's list has no row template");
    needUIChild<Text>("txtAwardTitle").setText(_T("LUCKY_BAG_TITLE_AWARD"));
    needUIChild<Text>("txtTimeTitle").setText(_T("LUCKY_BAG_TITLE_TIME"));
    needUIChild<Text>("txtStateTitle").setText(_T("LUCKY_BAG_TITLE_STATE"));
}

std::string PrizeRecordsPopup::formatTime(int64_t epochSeconds) const {
    // The C locale writes the month names and the time of day the same on every device.
    const auto local = static_cast<std::time_t>(epochSeconds + engine().clock().utcOffsetSeconds());
    std::tm parts{};
    // The zone offset is already added, so the time is split as UTC; a local-time split would
    // shift it twice. With an offset of 28800, epoch 0 under `YEAR_MONTH_DAY` gives "1970-01-01
    // 08:00:00".
    gmtime_r(&local, &parts);
    char text[64];
    // `strftime` returns 0 when the text does not fit the 64 bytes, and the result is then empty.
    const size_t length = std::strftime(text, sizeof text, _timeFormat.c_str(), &parts);
    return std::string(text, length);
}

void PrizeRecordsPopup::addRecords(const std::vector<GoodsRecord>& records) {
    for (const GoodsRecord& record : records) {
        Node& row = _list->pushBackDefaultItem();
        row.setVisible(true);
        if (auto* award = findChild<Text>(&row, "txtAward")) award->setText(record.goodsName);
        if (auto* time = findChild<Text>(&row, "txtTime")) {
            time->setText(formatTime(record.time));
            time->setTextColor(TIME_COLOR);
        }
        if (auto* state = findChild<Text>(&row, "txtState")) {
            // Any status other than 1 takes the second text and colour.
            const bool first = record.status == 1;
            state->setText(_T(first ? "LUCKY_BAG_RECORD_STATE_1" : "LUCKY_BAG_RECORD_STATE_2"));
            state->setTextColor(first ? FIRST_STATE_COLOR : SECOND_STATE_COLOR);
        }
    }
}

}  // namespace ondavel
