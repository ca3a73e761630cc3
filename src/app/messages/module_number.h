#pragma once

#include <cstdint>

// The number of each protocol module: the high byte of its message ids and of its feature's error codes, whose low
// byte runs from 1. A module's number never changes, since the server knows it too.
namespace ondavel::ModuleNumber {
inline constexpr uint8_t game = 0x00;
inline constexpr uint8_t auth = 0x01;
inline constexpr uint8_t catchFish = 0x02;
inline constexpr uint8_t role = 0x03;
inline constexpr uint8_t disk = 0x04;
inline constexpr uint8_t chat = 0x05;
inline constexpr uint8_t marquee = 0x06;
inline constexpr uint8_t fruit = 0x07;
inline constexpr uint8_t fund = 0x08;
inline constexpr uint8_t misc = 0x09;
inline constexpr uint8_t activity = 0x0a;
inline constexpr uint8_t shop = 0x0b;
inline constexpr uint8_t mobile = 0x0c;
inline constexpr uint8_t redMoney = 0x0d;
inline constexpr uint8_t rank = 0x0e;
inline constexpr uint8_t boss = 0x0f;
inline constexpr uint8_t mail = 0x10;
inline constexpr uint8_t onlineAward = 0x11;
inline constexpr uint8_t task = 0x12;
inline constexpr uint8_t luckyBag = 0x13;
inline constexpr uint8_t pot = 0x14;
inline constexpr uint8_t box = 0x15;
inline constexpr uint8_t sevenDay = 0x16;
inline constexpr uint8_t sign = 0x17;
inline constexpr uint8_t wishPool = 0x18;
inline constexpr uint8_t signDisk = 0x19;
inline constexpr uint8_t treasureBowl = 0x1a;
inline constexpr uint8_t coupon = 0x1b;
inline constexpr uint8_t lottery = 0x1c;
inline constexpr uint8_t bless = 0x1d;
inline constexpr uint8_t crazyBox = 0x1e;
// Red-point pushes have no descriptor file of their own.
inline constexpr uint8_t redPoint = 0x1f;

// The id or code `number` of module `module`.
constexpr uint16_t code(uint8_t module, uint8_t number) {
    return static_cast<uint16_t>(module << 8 | number);
}
}  // namespace ondavel::ModuleNumber
