#include "app/messages/m_coupon.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/coupon.pb.h"

namespace ondavel {

void addCouponMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "coupon";
    catalogue.add(M_Coupon::getInfo, module, "getInfo", {SERVICE::ACTIVITY, "获取刮刮卡信息"});
}

}  // namespace ondavel
