#pragma once

#include <cstdint>

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace lucky_bag {
class GoodsRecords;
class LuckyBagInfo;
class OpenResult;
class WinRecord;
}  // namespace lucky_bag

namespace ondavel {

class Catalogue;

namespace M_LuckyBag {
// The bags owned and the latest wins.
inline constexpr Request<NoBody, lucky_bag::LuckyBagInfo> getInfo{ModuleNumber::code(ModuleNumber::luckyBag, 0x01)};
// Someone's win that the server announces to all.
inline constexpr Push<lucky_bag::WinRecord> onSysBagOpen{ModuleNumber::code(ModuleNumber::luckyBag, 0x02)};
// The role's new bag count.
inline constexpr Push<int32_t> onBagNumUpdate{ModuleNumber::code(ModuleNumber::luckyBag, 0x03)};
// The role's own prizes from the bags.
inline constexpr Request<NoBody, lucky_bag::GoodsRecords> getGoodsRecords{
    ModuleNumber::code(ModuleNumber::luckyBag, 0x04)};
// Opens that many bags; the answer names the prize of each.
inline constexpr Request<int32_t, lucky_bag::OpenResult> open{ModuleNumber::code(ModuleNumber::luckyBag, 0x05)};
}  // namespace M_LuckyBag

void addLuckyBagMessages(Catalogue& catalogue);

}  // namespace ondavel
