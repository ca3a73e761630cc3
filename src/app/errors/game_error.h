/*
 * Fixes the numbers of the common game codes and declares the function that adds their texts. The
 * values are written out in full, not built from a module number as the features' codes are. Since
 * the server sends them, changing a number here alone would pair its code with the wrong text or
 * none.
 */
#pragma once

#include "lib/session/system_error.h"

namespace ondavel {

class ErrorTexts;

// The common game codes; only the server sends them.
namespace GameError {
inline constexpr ErrorCode resourceNotEnough = 0x00a1;
inline constexpr ErrorCode goldNotEnough = 0x00a2;
inline constexpr ErrorCode treasureNotEnough = 0x00a3;
inline constexpr ErrorCode luckyBagNotEnough = 0x00a4;
inline constexpr ErrorCode bagNotEnough = 0x00a5;
inline constexpr ErrorCode openHoleResLimit = 0x00a6;
inline constexpr ErrorCode petGemNotEnough = 0x00a7;
inline constexpr ErrorCode starCoreNotEnough = 0x00a8;
inline constexpr ErrorCode petCoinNotEnough = 0x00a9;
inline constexpr ErrorCode upmaterialNotEnough = 0x00aa;
inline constexpr ErrorCode resourceNotExist = 0x00ab;
inline constexpr ErrorCode unionResNotEnough = 0x00ac;
inline constexpr ErrorCode goodsNotEnough = 0x00ad;
inline constexpr ErrorCode goodsNotExist = 0x00ae;
inline constexpr ErrorCode roleLevelNotEnough = 0x00af;
// The codes run in hexadecimal without a gap, so 0x00b0 follows 0x00af and is the sixteenth.
inline constexpr ErrorCode fightPointNotEnough = 0x00b0;
}  // namespace GameError

void addGameErrors(ErrorTexts& texts);

}  // namespace ondavel
