#pragma once

#include "app/views/view_name.h"
#include "config/return_award_config.h"

namespace ondavel {

struct BackGiftViewParams {
    // The gift to offer: its awards, and the claim.
    ReturnAwardConfig config;
};

// The returning-player gift window. It has no close control: the role controller closes it once the gift is claimed.
inline constexpr ViewName<BackGiftViewParams> BACK_GIFT{"BACK_GIFT"};

}  // namespace ondavel
