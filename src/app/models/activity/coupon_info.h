#pragma once

#include <cstdint>
#include <vector>

namespace ondavel {

// A scratch card: its place on the board, 1 to 12, and its face, 1 to 4 (0: not opened).
struct CouponCard {
    int pos = 0;
    int type = 0;
};

// A prize of the coupon_award table: 0 not earned, 1 claimable, 2 claimed.
struct CouponAwardState {
    int index = 0;
    int state = 0;
};

// The coupons as the server last told them.
struct CouponInfo {
    // The cards opened so far.
    std::vector<CouponCard> cards;
    std::vector<CouponAwardState> awardStates;
    // Openings left.
    int leftTimes = 0;
    // Recharge still needed for the next opening; 0 hides the hint.
    int64_t needCharge = 0;
};

}  // namespace ondavel
