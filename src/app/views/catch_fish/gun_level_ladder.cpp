/*
 * Works out the next cannon row from the current row, the list's length and the gold, keeping no
 * state. Gold picks a band, and the band gives the turning points.
 */
#include "app/views/catch_fish/gun_level_ladder.h"

#include <algorithm>
#include <array>

namespace ondavel {
namespace {

constexpr std::array<int64_t, GunLevelLadder::BAND_COUNT - 1> BAND_GOLD{3000, 50000, 300000};
constexpr std::array<GunLevelLadder::Band, GunLevelLadder::BAND_COUNT> BANDS{{
    {.top = 3, .plusBottom = 2, .minusBottom = 1},
    {.top = 6, .plusBottom = 3, .minusBottom = 3},
    {.top = 16, .plusBottom = 6, .minusBottom = 6},
    {.top = 20, .plusBottom = 16, .minusBottom = 16},
}};

// An upper bound of at least 1 keeps the clamp valid, so an empty list answers row 1.
int clampRow(int row, int rows) {
    return std::clamp(row, 1, std::max(rows, 1));
}

}  // namespace

int GunLevelLadder::bandOf(int64_t gold) {
    int band = 1;
    for (int64_t top : BAND_GOLD) {
        if (gold <= top) return band;
        ++band;
    }
    return band;
}

GunLevelLadder::Band GunLevelLadder::band(int64_t gold) {
    return BANDS[static_cast<size_t>(bandOf(gold) - 1)];
}

int GunLevelLadder::plus(int row, int rows, int64_t gold, bool pendingBand) {
    const Band b = band(gold);
    if (pendingBand) return clampRow(b.plusBottom, rows);
    const int top = clampRow(b.top, rows);
    if (row < top) return row + 1;
    if (row == top) return 1;
    // A row above the top drops straight to it: row 12 with 3000 gold goes to 3.
    return top;
}

int GunLevelLadder::minus(int row, int rows, int64_t gold, bool pendingBand) {
    const Band b = band(gold);
    // With 60000 gold and a guide waiting, row 7 steps to 6 and the next tap wraps to 16.
    const int bottom = pendingBand ? clampRow(b.minusBottom, rows) : 1;
    if (row == bottom || row <= 1) return clampRow(b.top, rows);
    return clampRow(row - 1, rows);
}

int GunLevelLadder::plusInRoom(int row, int rows, int minRow) {
    return row < rows ? row + 1 : clampRow(minRow, rows);
}

int GunLevelLadder::minusInRoom(int row, int rows, int minRow) {
    return row > minRow ? row - 1 : clampRow(rows, rows);
}

}  // namespace ondavel
