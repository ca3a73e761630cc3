#pragma once

#include "app/views/component/prize_records_popup.h"
#include "app/views/lucky_bag/lucky_bag_record_view_name.h"

namespace ondavel {

// The player's own lucky-bag prizes, dated year first.
class MyLuckyRecords : public PrizeRecordsPopup {
public:
    explicit MyLuckyRecords(NoParams = {});
    void onCreate() override;
};

}  // namespace ondavel
