// The crazy box: each role goes through the six cycles of crazy_config, twelve boxes each. Its recharges count in gold,
// ten thousand a yuan, on top of 100 000 that every role starts with (two chances of the first cycle); each
// crazy_recharge target of the current cycle that the count reaches is a chance. An opening places one of the
// cycle's prizes still to place, drawn by their weights, pays it at once (gold by the balance pushes, a cannon for
// good) and, at the twelfth box, starts the next cycle; the last cycle stays open once done.
#include <algorithm>

#include "app/errors/activity_error.h"
#include "app/messages/m_crazy_box.h"
#include "config/crazy_box_config.h"
#include "config/crazy_recharge.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/crazy_box.pb.h"

namespace ondavel {
namespace {

constexpr int32_t boxes = 12;
constexpr int32_t lastCycle = 6;
constexpr int64_t startingCount = 100'000;
constexpr int64_t perYuan = 10'000;

int64_t counted(const RoleRecord& role) {
    return startingCount + role.chargeNum * perYuan;
}

int32_t opened(const RoleRecord& role) {
    return static_cast<int32_t>(boxes - std::count(role.crazyBoxes.begin(), role.crazyBoxes.end(), 0));
}

int32_t chancesLeft(ServerState& state, const RoleRecord& role) {
    int32_t earned = 0;
    for (const CrazyRecharge& row : state.table<CrazyRecharge>().rows())
        if (row.cycle == role.crazyCycle && row.amount <= counted(role)) ++earned;
    return std::max(0, std::min(earned, boxes) - opened(role));
}

crazy_box::CrazyBoxInfo infoOf(ServerState& state, const RoleRecord& role) {
    crazy_box::CrazyBoxInfo info;
    info.set_cycle(role.crazyCycle);
    for (int32_t pos = 1; pos <= boxes; ++pos) {
        const int32_t id = role.crazyBoxes[static_cast<size_t>(pos - 1)];
        if (id == 0) continue;
        info.add_position_ids(pos);
        info.add_box_infos(id);
    }
    info.set_left_times(chancesLeft(state, role));
    info.set_charge_num(counted(role));
    return info;
}

// One of the cycle's prizes that no box holds yet, by weight.
const CrazyBoxConfig* draw(ServerState& state, const RoleRecord& role) {
    std::vector<const CrazyBoxConfig*> left;
    int total = 0;
    for (const CrazyBoxConfig& row : state.table<CrazyBoxConfig>().rows()) {
        if (row.cycle != role.crazyCycle) continue;
        if (std::find(role.crazyBoxes.begin(), role.crazyBoxes.end(), row.id) != role.crazyBoxes.end()) continue;
        left.push_back(&row);
        total += std::max(row.weight, 1);
    }
    if (left.empty()) return nullptr;
    int ticket = state.random().between(1, total);
    for (const CrazyBoxConfig* row : left) {
        ticket -= std::max(row->weight, 1);
        if (ticket <= 0) return row;
    }
    return left.back();
}

}  // namespace

void addCrazyBoxRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_CrazyBox::getInfo,
                   [&state](GameClient&, RoleRecord& role, NoBody) -> Reply<crazy_box::CrazyBoxInfo> {
                       return infoOf(state, role);
                   });
    routes.forRole(M_CrazyBox::openBox, [&state](GameClient& client, RoleRecord& role, int32_t pos) -> Reply<int32_t> {
        if (pos < 1 || pos > boxes) return refuse(SystemError::argument);
        int32_t& box = role.crazyBoxes[static_cast<size_t>(pos - 1)];
        if (box != 0) return refuse(ActivityError::crazyBoxOpened);
        if (chancesLeft(state, role) <= 0) return refuse(ActivityError::crazyTimesNotEnough);
        const CrazyBoxConfig* prize = draw(state, role);
        if (!prize) return refuse(ActivityError::crazyBoxOpened);
        box = prize->id;
        role.lastDrawn = {prize->content};
        giveAward(client, role, prize->award, state.now());
        if (opened(role) == boxes && role.crazyCycle < lastCycle) {
            ++role.crazyCycle;
            role.crazyBoxes.fill(0);
        }
        return prize->id;
    });
}

}  // namespace ondavel
