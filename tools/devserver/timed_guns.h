#pragma once

#include <cstdint>

namespace ondavel {

class GameClient;
struct RoleRecord;

// Ends every timed cannon of `role` whose time is up at `now`: the role no longer owns it, the basic cannon
// replaces it on the seat, and the client is told by the end push.
void endTimedGuns(GameClient& client, RoleRecord& role, int64_t now);

}  // namespace ondavel
