#pragma once

#include "app/views/view_name.h"

namespace ondavel {

// The coupons ask the server for the board at each opening.
struct CouponViewParams {};

// The coupons: twelve scratch cards and the prizes that sets of their faces earn.
inline constexpr ViewName<CouponViewParams> COUPON_VIEW{"COUPON_VIEW"};

}  // namespace ondavel
