#pragma once

#include <vector>

#include "app/models/fund/exchange_record.h"
#include "app/views/component/popup_view.h"
#include "app/views/exchange/exchange_view_name.h"

namespace ondavel {

class ListView;

// The player's exchanges as the server lists them: prize, price, time and delivery state, each as sent.
class ExchangeRecordsView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/exchange_records_view.csb";
    static constexpr Size SIZE{820, 430};

    ExchangeRecordsView();
    void onCreate() override;

private:
    void showRecords(const std::vector<ExchangeRecord>& records);

    ListView* _list = nullptr;
};

}  // namespace ondavel
