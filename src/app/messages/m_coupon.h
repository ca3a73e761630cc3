#pragma once

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace coupon {
class CouponInfo;
}  // namespace coupon

namespace ondavel {

class Catalogue;

namespace M_Coupon {
// The scratch cards.
inline constexpr Request<NoBody, coupon::CouponInfo> getInfo{ModuleNumber::code(ModuleNumber::coupon, 0x01)};
}  // namespace M_Coupon

void addCouponMessages(Catalogue& catalogue);

}  // namespace ondavel
