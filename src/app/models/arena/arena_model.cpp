#include "app/models/arena/arena_model.h"

#include "proto/catch_fish.pb.h"

namespace ondavel {

ArenaModel::ArenaModel() = default;
ArenaModel::~ArenaModel() = default;

void ArenaModel::setDoingArena(const catch_fish::DoingArena& doing) {
    _doing = std::make_unique<catch_fish::DoingArena>(doing);
    if (isDoingArena()) dispatchEvent(EVENT_GET_DOING_ARENA);
}

bool ArenaModel::isDoingArena() const {
    return _doing && _doing->has_room_id();
}

}  // namespace ondavel
