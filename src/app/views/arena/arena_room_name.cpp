/*
 * Formats a room's display name and passes on the arena model's clock.
 */
#include "app/views/arena/arena_room_name.h"

#include <fmt/format.h>

#include "app/models/arena/arena_model.h"
#include "config/arena_config.h"

namespace ondavel {

std::string arenaRoomName(const ArenaConfig& row, int32_t roomId) {
    // Longer numbers are not cut: 7 gives 007, 1234 gives 1234.
    return fmt::format("{}{:03d}", row.name, roomId);
}

double arenaNow() {
    return ArenaModel::now();
}

}  // namespace ondavel
