#pragma once

#include <string>
#include <vector>

#include "app/models/goods_record.h"
#include "app/views/component/popup_view.h"

namespace ondavel {

class ListView;

// The small window of a player's own prizes in one game: the column headers over one row per record, in the
// server's order. A feature's window derives from it, asks for the records when made and hands each answer to
// `addRecords`, which appends: nothing is sorted, capped or cleared.
class PrizeRecordsPopup : public PopupView {
public:
    static constexpr Size SIZE{500, 300};
    static constexpr const char* UI_FILE = "ui/my_lucky_record.csb";
    static constexpr const char* DAY_MONTH_YEAR = "%d %b %Y %X";
    static constexpr const char* YEAR_MONTH_DAY = "%Y-%m-%d %X";
    static constexpr Color4 TIME_COLOR{255, 165, 0, 255};
    static constexpr Color4 FIRST_STATE_COLOR{255, 0, 0, 255};
    static constexpr Color4 SECOND_STATE_COLOR{0, 255, 0, 255};

    // `timeFormat` is a POSIX date pattern, applied in the device's local time.
    PrizeRecordsPopup(const std::string& titleKey, std::string timeFormat, std::string_view uiFile = UI_FILE);
    void onCreate() override;

    void addRecords(const std::vector<GoodsRecord>& records);
    // The time column's text of a record.
    std::string formatTime(int64_t epochSeconds) const;
    ListView& list() const { return *_list; }

private:
    std::string _timeFormat;
    ListView* _list = nullptr;
};

}  // namespace ondavel
