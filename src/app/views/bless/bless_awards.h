#pragma once

#include "app/views/bless/bless_awards_view_name.h"
#include "app/views/component/prize_records_popup.h"

namespace ondavel {

// The player's own blessing prizes, dated day first.
class BlessAwards : public PrizeRecordsPopup {
public:
    static constexpr const char* UI_FILE = "ui/bless_awards.csb";

    explicit BlessAwards(NoParams = {});
    void onCreate() override;
};

}  // namespace ondavel
