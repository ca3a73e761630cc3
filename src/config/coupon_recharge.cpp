/*
 * Turns one row into a recharge target, keeping the amount in 64 bits.
 */
#include "config/coupon_recharge.h"

#include "config/row_reader.h"

namespace ondavel {

CouponRecharge CouponRecharge::parse(const RowReader& row) {
    return {.id = row.get<int>("id"), .amount = row.get<int64_t>("amount"), .group = row.get<int>("group")};
}

}  // namespace ondavel
