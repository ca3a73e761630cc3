#include "app/views/arena/arena_room_name.h"

#include <fmt/format.h>

#include "config/arena_config.h"
#include "engine/core/clock.h"
#include "engine/engine.h"

namespace ondavel {

std::string arenaRoomName(const ArenaConfig& row, int32_t roomId) {
    return fmt::format("{}{:03d}", row.name, roomId);
}

double arenaNow() {
    return static_cast<double>(engine().clock().epochMillis()) / 1000;
}

}  // namespace ondavel
