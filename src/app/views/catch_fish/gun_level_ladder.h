#pragma once

#include <cstdint>

namespace ondavel {

// Which row of the own cannon's level list (rows counted from 1) a tap on the plus or the minus button asks for.
// In a normal room the player's gold picks a band of the list: plus climbs to the band's top and wraps to the first
// row, or to the band's plus bottom while a gold-band guide waits; minus steps down and wraps to the band's top. In
// private and arena rooms the buttons walk the whole list above the room's minimum, wrapping at both ends.
class GunLevelLadder {
public:
    struct Band {
        int top = 0;
        int plusBottom = 0;
        int minusBottom = 0;
    };
    static constexpr int BAND_COUNT = 4;

    // 1 for gold up to 3000, 2 up to 50000, 3 up to 300000, 4 above.
    static int bandOf(int64_t gold);
    static Band band(int64_t gold);

    // `rows` is the list's length: every answer is a row of it.
    static int plus(int row, int rows, int64_t gold, bool pendingBand);
    static int minus(int row, int rows, int64_t gold, bool pendingBand);
    static int plusInRoom(int row, int rows, int minRow);
    static int minusInRoom(int row, int rows, int minRow);
};

}  // namespace ondavel
