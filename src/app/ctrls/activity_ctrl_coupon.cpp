// The coupons' openings, claims and own prizes.
#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/messages/m_coupon.h"
#include "engine/core/log.h"
#include "proto/coupon.pb.h"

namespace ondavel {
namespace {

// Both ends count: 1 and 4 are valid faces, 0 and 5 are not.
constexpr int32_t FIRST_FACE = 1;
constexpr int32_t LAST_FACE = 4;

}  // namespace

void ActivityCtrl::openCouponCard(int index) {
    request(M_Coupon::openCard, index, [this, index](const RequestResult<int32_t>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // A reply without a number becomes 0, which the range check below refuses like any unknown
        // face.
        const int32_t face = result.data.value_or(0);
        if (face < FIRST_FACE || face > LAST_FACE) {
            // The opening is spent on the server: its own record says what the board holds now.
            logWarning("coupon card {} opened on face {}, which the board lacks", index, face);
            // Asks for the whole record instead of telling the model a face it cannot place; no
            // tip is shown.
            return getCouponInfo();
        }
        getModel().openCouponCardSuc(index, face);
    });
}

void ActivityCtrl::getCouponAward(int id) {
    request(M_Coupon::getAward, id, [this, id](const RequestResult<NoBody>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // No body comes back, so the captured id tells the model which award was taken.
        getModel().getCouponAwardSuc(id);
    });
}

void ActivityCtrl::getCouponPrizes() {
    request(M_Coupon::getPrizes, [this](const RequestResult<coupon::CouponPrizes>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        std::vector<GoodsRecord> items;
        for (const coupon::CouponPrize& item : result.data->items())
            items.push_back({.goodsName = item.goods_name(), .time = item.time(), .status = item.status()});
        // The list is handed over even when empty, so the model learns that there are no prizes.
        getModel().getCouponPrizesSuc(std::move(items));
    });
}

}  // namespace ondavel
