#pragma once

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace boss {
class BossKillInfo;
class BossKillList;
class MyBossKillList;
}  // namespace boss

namespace ondavel {

class Catalogue;

namespace M_Boss {
// A boss fish of the room was killed.
inline constexpr Push<boss::BossKillInfo> onKillBoss{ModuleNumber::code(ModuleNumber::boss, 0x01)};
// The latest boss kills of the game, and the player's own boss prizes.
inline constexpr Request<NoBody, boss::BossKillList> getKillInfo{ModuleNumber::code(ModuleNumber::boss, 0x02)};
inline constexpr Request<NoBody, boss::MyBossKillList> getMyKillInfo{ModuleNumber::code(ModuleNumber::boss, 0x03)};
}  // namespace M_Boss

void addBossMessages(Catalogue& catalogue);

}  // namespace ondavel
