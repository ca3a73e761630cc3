#pragma once

#include <cstdint>
#include <string_view>

namespace ondavel {

class RowReader;

// The coupons' recharge targets (the `coupon_recharge` table), the server's: each total recharge that reaches a row's
// amount earns one opening.
struct CouponRecharge {
    static constexpr std::string_view TABLE = "coupon_recharge";

    int id = 0;
    int64_t amount = 0;
    // The award group the turn draws from.
    int group = 0;

    static CouponRecharge parse(const RowReader& row);
};

}  // namespace ondavel
