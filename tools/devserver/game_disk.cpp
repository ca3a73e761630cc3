// The login wheel: one roll a day for each role, drawn evenly over the wheel's segments, credited at once.
#include "app/messages/m_disk.h"
#include "config/disk_config.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "proto/disk.pb.h"

namespace ondavel {
namespace {

// Serves one request, which checks the role's last roll day, draws a segment, pays its award and
// replies with its number. A day is a whole 86,400-second block of state.now(), so the roll
// returns when the block changes, not 24 hours after the last one.
constexpr int64_t day = 86'400;

Reply<disk::RollResult> roll(ServerState& state, GameClient& client, RoleRecord& role) {
    const int64_t today = state.now() / day;
    if (role.diskDay == today) return refuse(SystemError::illegalOperation);
    const auto& segments = state.table<DiskConfig>().rows();
    if (segments.empty()) return refuse(SystemError::illegalOperation);
    // Set only after both refusals, so an empty table does not use up the day's roll.
    role.diskDay = today;
    // Segments count from 1 in the reply and the log, while rows count from 0: of 8 segments, a
    // draw of 8 pays row 7.
    const int index = state.random().between(1, static_cast<int>(segments.size()));
    giveAward(client, role, segments[static_cast<size_t>(index - 1)].award, state.now());
    logInfo("role {} rolled segment {} of the login wheel", role.id, index);
    disk::RollResult result;
    result.set_roll_index(index);
    return result;
}

}  // namespace

void addDiskRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_Disk::roll,
                   [&state](GameClient& client, RoleRecord& role, NoBody) { return roll(state, client, role); });
}

}  // namespace ondavel
