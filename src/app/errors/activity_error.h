#pragma once

#include "app/messages/module_number.h"
#include "lib/session/system_error.h"

namespace ondavel {

class ErrorTexts;

// The activities' refusals.
namespace ActivityError {
// The recharge wheel is not open; the activity controller stays silent about it.
inline constexpr ErrorCode diskNotOpen = ModuleNumber::code(ModuleNumber::activity, 0x01);
// A roll of the recharge wheel without rolls left.
inline constexpr ErrorCode rollTimesNotEnough = ModuleNumber::code(ModuleNumber::activity, 0x21);
// A coupon opened without openings left, one opened twice, a prize not earned or claimed already.
inline constexpr ErrorCode couponTimesNotEnough = ModuleNumber::code(ModuleNumber::coupon, 0x01);
inline constexpr ErrorCode couponCardOpened = ModuleNumber::code(ModuleNumber::coupon, 0x02);
inline constexpr ErrorCode couponAwardNotReady = ModuleNumber::code(ModuleNumber::coupon, 0x03);
// A draw from the treasure bowl without draws left.
inline constexpr ErrorCode bowlTimesNotEnough = ModuleNumber::code(ModuleNumber::treasureBowl, 0x01);
// A crazy box opened without chances left, or one already open in this cycle.
inline constexpr ErrorCode crazyTimesNotEnough = ModuleNumber::code(ModuleNumber::crazyBox, 0x01);
inline constexpr ErrorCode crazyBoxOpened = ModuleNumber::code(ModuleNumber::crazyBox, 0x02);

// Today's share has been reported already.
inline constexpr ErrorCode sharedToday = ModuleNumber::code(ModuleNumber::activity, 0x40);
// A recharge tier that is not reached, or claimed already, or an activity that has ended.
inline constexpr ErrorCode rechargeTierNotReady = ModuleNumber::code(ModuleNumber::activity, 0x41);
inline constexpr ErrorCode rechargeActivityEnded = ModuleNumber::code(ModuleNumber::activity, 0x42);
// A blessing prize claimed before its luck is full, or blessed once it is.
inline constexpr ErrorCode blessLuckNotFull = ModuleNumber::code(ModuleNumber::bless, 0x01);
inline constexpr ErrorCode blessLuckFull = ModuleNumber::code(ModuleNumber::bless, 0x02);
}  // namespace ActivityError

void addActivityErrors(ErrorTexts& texts);

}  // namespace ondavel
