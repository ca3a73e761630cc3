#pragma once

#include "app/messages/module_number.h"
#include "lib/session/system_error.h"

namespace ondavel {

class ErrorTexts;

// The fishing room's refusals.
namespace CatchFishError {
// A shot refused while the cannon cools down; the room ignores it.
inline constexpr ErrorCode fireCding = ModuleNumber::code(ModuleNumber::catchFish, 0x01);
// The private rooms' refusals.
inline constexpr ErrorCode vipRoomNotExist = ModuleNumber::code(ModuleNumber::catchFish, 0x02);
inline constexpr ErrorCode vipRoomPasswordError = ModuleNumber::code(ModuleNumber::catchFish, 0x03);
inline constexpr ErrorCode roomFull = ModuleNumber::code(ModuleNumber::catchFish, 0x04);
inline constexpr ErrorCode gunLevelTooLow = ModuleNumber::code(ModuleNumber::catchFish, 0x05);
// The arena's refusals.
inline constexpr ErrorCode arenaNotExist = ModuleNumber::code(ModuleNumber::catchFish, 0x06);
inline constexpr ErrorCode arenaPasswordError = ModuleNumber::code(ModuleNumber::catchFish, 0x07);
inline constexpr ErrorCode arenaFull = ModuleNumber::code(ModuleNumber::catchFish, 0x08);
inline constexpr ErrorCode arenaBegan = ModuleNumber::code(ModuleNumber::catchFish, 0x09);
inline constexpr ErrorCode arenaNotJoined = ModuleNumber::code(ModuleNumber::catchFish, 0x0a);
inline constexpr ErrorCode arenaOver = ModuleNumber::code(ModuleNumber::catchFish, 0x0b);
}  // namespace CatchFishError

void addCatchFishErrors(ErrorTexts& texts);

}  // namespace ondavel
