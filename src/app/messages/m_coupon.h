#pragma once

#include <cstdint>

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace coupon {
class CouponInfo;
class CouponPrizes;
}  // namespace coupon

namespace ondavel {

class Catalogue;

namespace M_Coupon {
// The scratch cards.
inline constexpr Request<NoBody, coupon::CouponInfo> getInfo{ModuleNumber::code(ModuleNumber::coupon, 0x01)};
// Scratches the card at a position, 1 to 12; answers its face.
inline constexpr Request<int32_t, int32_t> openCard{ModuleNumber::code(ModuleNumber::coupon, 0x02)};
// Claims a prize by its coupon_award row.
inline constexpr Request<int32_t, NoBody> getAward{ModuleNumber::code(ModuleNumber::coupon, 0x03)};
// The player's own coupon prizes.
inline constexpr Request<NoBody, coupon::CouponPrizes> getPrizes{ModuleNumber::code(ModuleNumber::coupon, 0x04)};
}  // namespace M_Coupon

void addCouponMessages(Catalogue& catalogue);

}  // namespace ondavel
