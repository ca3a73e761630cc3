// The sign-in draw: one free draw a server day, drawn evenly over the cells of the client's sign_disk table and paid
// at once by the balance pushes; each draw counts a signed day, and the boxes of total_sign open once the count
// reaches theirs, each once.
#include <map>
#include <memory>
#include <set>

#include "app/errors/sign_disk_error.h"
#include "app/messages/m_sign_disk.h"
#include "config/sign_disk_config.h"
#include "config/total_sign_config.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "proto/sign_disk.pb.h"

namespace ondavel {
namespace {

constexpr int64_t day = 86'400;
// Box states in the total_infos answer. They are worked out from signDays and claimedBoxes when
// asked for and are not stored.
constexpr int32_t notReached = 1;
constexpr int32_t claimable = 2;
constexpr int32_t claimed = 3;

// One role's draws.
struct Draws {
    // Goes up by one with each draw and is not reset when a day is missed, so it is a total and
    // not a run of consecutive days.
    int32_t signDays = 0;
    // The server day of the last draw; none yet.
    int64_t lastDay = -1;
    std::set<int32_t> claimedBoxes;
};
using Drawers = std::map<int32_t, Draws>;

// The day number on the server's local clock. With an offset of 28,800 seconds, 16:00 UTC on day 0
// is 57,600 + 28,800 = 86,400, already day 1.
int64_t serverDay(const ServerState& state) {
    return (state.now() + state.clock().utcOffsetSeconds()) / day;
}

sign_disk::SignDiskInfo info(ServerState& state, const Draws& draws) {
    sign_disk::SignDiskInfo out;
    out.set_sign_days_num(draws.signDays);
    // A role that has not drawn has lastDay -1, which differs from the current day, so it shows as
    // unsigned.
    out.set_is_signed(draws.lastDay == serverDay(state));
    int32_t box = 1;
    for (const TotalSignConfig& row : state.table<TotalSignConfig>().rows()) {
        // Claimed is tested first because a claimed box still meets its row's day count.
        out.add_total_infos(draws.claimedBoxes.count(box) ? claimed
                            : draws.signDays >= row.day   ? claimable
                                                          : notReached);
        ++box;
    }
    return out;
}

}  // namespace

void addSignDiskRequests(GameRoutes& routes, ServerState& state) {
    // Kept alive by the handlers' copies of the pointer; looking up a role that is not in the map
    // yet adds it with no draws.
    auto drawers = std::make_shared<Drawers>();
    routes.forRole(M_SignDisk::getInfo,
                   [&state, drawers](GameClient&, RoleRecord& role, NoBody) -> Reply<sign_disk::SignDiskInfo> {
                       return info(state, (*drawers)[role.id]);
                   });
    routes.forRole(
        M_SignDisk::signDraw, [&state, drawers](GameClient& client, RoleRecord& role, NoBody) -> Reply<int32_t> {
            Draws& draws = (*drawers)[role.id];
            // Days are compared, not elapsed time: a draw at 23:59 allows the next one at 00:00.
            if (draws.lastDay == serverDay(state)) return refuse(SignDiskError::drawn);
            const auto& cells = state.table<SignDiskConfig>().rows();
            // Refusing here, before the draw is recorded, keeps an empty table from using up the
            // role's day, and the random call below needs at least one cell to choose from.
            if (cells.empty()) return refuse(SystemError::illegalOperation);
            // The draw is over 1 to the number of cells, and taking one off makes it an index:
            // with 8 cells, a drawn 8 reads cells[7].
            const SignDiskConfig& cell = cells[static_cast<size_t>(state.random().between(1, int(cells.size())) - 1)];
            // lastDay and signDays move together, before the award, so one draw uses up the day
            // and adds exactly one to the count.
            draws.lastDay = serverDay(state);
            draws.signDays += 1;
            giveAward(client, role, cell.award, state.now());
            logInfo("role {} drew cell {} of the sign-in draw", role.id, cell.id);
            // The answer is the cell's id from the table, not its position in the rows.
            return cell.id;
        });
    routes.forRole(M_SignDisk::getTotalSignAward,
                   [&state, drawers](GameClient& client, RoleRecord& role, int32_t box) -> Reply<NoBody> {
                       const auto& rows = state.table<TotalSignConfig>().rows();
                       // Box numbers are row positions from 1, as in the info answer; the bounds
                       // must hold before rows is indexed below.
                       if (box < 1 || static_cast<size_t>(box) > rows.size()) return refuse(SystemError::argument);
                       Draws& draws = (*drawers)[role.id];
                       const TotalSignConfig& row = rows[static_cast<size_t>(box - 1)];
                       if (draws.claimedBoxes.count(box)) return refuse(SignDiskError::boxClaimed);
                       if (draws.signDays < row.day) return refuse(SignDiskError::boxNotReached);
                       draws.claimedBoxes.insert(box);
                       giveAward(client, role, row.award, state.now());
                       logInfo("role {} opened box {} of the sign-in draw", role.id, box);
                       return NoBody{};
                   });
}

}  // namespace ondavel
