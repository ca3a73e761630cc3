#pragma once

#include <cstdint>
#include <string>

namespace ondavel {

struct ArenaConfig;

// A room as the lobby, its dialogs and the banner name it: the kind's name and the room's number in at least three
// digits ("竞技初级场007").
std::string arenaRoomName(const ArenaConfig& row, int32_t roomId);

// The device clock in seconds, as the arena's start countdown counts it.
double arenaNow();

}  // namespace ondavel
