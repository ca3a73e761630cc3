#pragma once

#include "app/views/component/prize_records_popup.h"
#include "app/views/wishwell/my_wishwell_view_name.h"

namespace ondavel {

// The player's own wishing-well prizes, dated day first.
class MyWishwellAwards : public PrizeRecordsPopup {
public:
    explicit MyWishwellAwards(NoParams = {});
    void onCreate() override;
};

}  // namespace ondavel
