#pragma once

#include <cstdint>

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace lottery {
class GoodsRecords;
class LotteryInfo;
class LotteryResult;
class RankList;
class WinRecord;
}  // namespace lottery

namespace ondavel {

class Catalogue;

namespace M_Lottery {
// The pool's total and the latest wins.
inline constexpr Request<NoBody, lottery::LotteryInfo> getInfo{ModuleNumber::code(ModuleNumber::lottery, 0x01)};
// The hunters ranked by their hunts.
inline constexpr Request<NoBody, lottery::RankList> getRank{ModuleNumber::code(ModuleNumber::lottery, 0x02)};
// The role's own prizes.
inline constexpr Request<NoBody, lottery::GoodsRecords> getGoodsRecords{
    ModuleNumber::code(ModuleNumber::lottery, 0x03)};
// Hunts as many times as the body says; the server charges them.
inline constexpr Request<int32_t, lottery::LotteryResult> lottery{ModuleNumber::code(ModuleNumber::lottery, 0x04)};
// Someone's win that the server announces to all.
inline constexpr Push<lottery::WinRecord> onSysLottery{ModuleNumber::code(ModuleNumber::lottery, 0x05)};
}  // namespace M_Lottery

void addLotteryMessages(Catalogue& catalogue);

}  // namespace ondavel
