/*
 * Enters the scratch card messages in the catalogue; all four are requests, so this module has no
 * push to announce a change.
 */
#include "app/messages/m_coupon.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/coupon.pb.h"

namespace ondavel {

void addCouponMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "coupon";
    catalogue.add(M_Coupon::getInfo, module, "getInfo", {SERVICE::ACTIVITY, "获取刮刮卡信息"});
    // openCard takes a card position and getAward a coupon_award row, both as int32_t, so the
    // compiler cannot catch one passed for the other.
    catalogue.add(M_Coupon::openCard, module, "openCard", {SERVICE::ACTIVITY, "刮开刮刮卡"});
    catalogue.add(M_Coupon::getAward, module, "getAward", {SERVICE::ACTIVITY, "领取刮刮卡奖励"});
    catalogue.add(M_Coupon::getPrizes, module, "getPrizes", {SERVICE::ACTIVITY, "获取刮刮卡奖励记录"});
}

}  // namespace ondavel
