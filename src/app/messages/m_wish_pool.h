#pragma once

#include <cstdint>

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace wish_pool {
class GoodsRecords;
class WishResult;
class WishwellInfo;
}  // namespace wish_pool

namespace ondavel {

class Catalogue;

namespace M_WishPool {
// The pool's counts.
inline constexpr Request<NoBody, wish_pool::WishwellInfo> getInfo{ModuleNumber::code(ModuleNumber::wishPool, 0x01)};
// The role's own prizes.
inline constexpr Request<NoBody, wish_pool::GoodsRecords> getGoodsRecords{
    ModuleNumber::code(ModuleNumber::wishPool, 0x02)};
// Wishes as many times as the body says; the server charges and draws from the pool.
inline constexpr Request<int32_t, wish_pool::WishResult> makeWish{ModuleNumber::code(ModuleNumber::wishPool, 0x03)};
}  // namespace M_WishPool

void addWishPoolMessages(Catalogue& catalogue);

}  // namespace ondavel
