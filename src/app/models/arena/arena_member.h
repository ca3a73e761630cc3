#pragma once

namespace ondavel {

// A player waiting in an arena room.
struct ArenaMember {
    // Seat 1 to 4 in the room.
    int pos = 0;
    // Frame "avatars/avatar_<avatar>.png".
    int avatar = 0;

    bool operator==(const ArenaMember&) const = default;
};

}  // namespace ondavel
