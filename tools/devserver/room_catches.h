#pragma once

#include <cstdint>
#include <vector>

#include "devserver/fish_room.h"

namespace ondavel {

// Whether a struck fish is caught and what the catch takes with it and pays: the chance of a catch is the room's
// return over the fish's odds, and a catch pays the odds times the cannon level, twice in a berserk. A bottle
// takes every fish of its kind, the bombs the fish around them or on the board; now and then a catch drops cards.
class RoomCatches {
public:
    void strike(FishRoom& room, FishRoom::Seat& seat, int32_t fishId);
    // Catches the fish for the seat whatever the odds: what it takes with it, the pay and the drops.
    void take(FishRoom& room, FishRoom::Seat& seat, int32_t fishId);

private:
    std::vector<int32_t> takenWith(FishRoom& room, const FishRoom::Fish& fish);
    int64_t oddsOf(FishRoom& room, const FishRoom::Fish& fish);
};

}  // namespace ondavel
