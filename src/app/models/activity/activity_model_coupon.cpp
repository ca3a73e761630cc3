// The coupons' openings, claims and own prizes.
#include <array>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "app/models/activity/activity_model.h"
#include "config/coupon_award.h"

namespace ondavel {
namespace {

constexpr int NOT_EARNED = 0;
constexpr int CLAIMABLE = 1;
constexpr int CLAIMED = 2;
constexpr int FACES = 4;

}  // namespace

// Handles one successful opening: the card is recorded on the board and in `_couponInfo->cards`,
// then the prizes are worked out from the board.
void ActivityModel::openCouponCardSuc(int index, int type) {
    if (!_couponInfo) _couponInfo.emplace();
    --_couponInfo->leftTimes;
    // Positions count from 1, so card 12 lands at index 11; a position off the board changes no
    // card there, though the opening is still listed in `cards`.
    if (index >= 1 && index <= COUPON_CARDS) _couponCards[static_cast<size_t>(index - 1)].type = type;
    _couponInfo->cards.push_back({.pos = index, .type = type});
    // Counts rise one at a time, so each prize's set is complete at exactly one opening.
    std::array<int, FACES + 1> counts{};
    for (const CouponCard& card : _couponCards)
        if (card.type >= 0 && card.type <= FACES) ++counts[static_cast<size_t>(card.type)];
    for (const CouponAward& row : _C<CouponAward>().rows()) {
        // `id` and `type` index the two arrays below, so rows outside their bounds are passed
        // over.
        if (row.id < 1 || row.id > COUPON_AWARDS || row.type < 0 || row.type > FACES) continue;
        CouponAwardState& state = _couponAwards[static_cast<size_t>(row.id - 1)];
        // A row with `num` 3 and `type` 2 turns claimable at the third card of face 2. The count
        // stays 3 while other faces are opened, and the state test then keeps a claimed prize from
        // becoming claimable again.
        if (counts[static_cast<size_t>(row.type)] == row.num && state.state == NOT_EARNED) state.state = CLAIMABLE;
    }
    dispatchEvent(EVENT_GET_COUPON_INFO);
    checkCouponRedPoint();
}

// The claim is recorded even when the table has no row for `id`; only the cannon and the award
// window depend on the row.
void ActivityModel::getCouponAwardSuc(int id) {
    if (!_couponInfo) _couponInfo.emplace();
    _couponInfo->awardStates.push_back({.index = id, .state = CLAIMED});
    if (const CouponAward* row = _C<CouponAward>().find(id)) {
        if (row->award.gunId) roleModel().addGun(*row->award.gunId);
        // The cannon too shows as the row's picture and caption.
        viewMgr().showAwards({.awards = {{.icon = row->icon, .name = row->content}}});
    }
    if (id >= 1 && id <= COUPON_AWARDS) _couponAwards[static_cast<size_t>(id - 1)].state = CLAIMED;
    dispatchEvent(EVENT_GET_COUPON_INFO);
    checkCouponRedPoint();
}

void ActivityModel::getCouponPrizesSuc(std::vector<GoodsRecord> items) {
    dispatchEvent(EVENT_GET_COUPON_PRIZE, items);
}

}  // namespace ondavel
