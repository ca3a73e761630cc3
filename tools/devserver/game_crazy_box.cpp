// The crazy box: every role stands at the start of the first cycle with two chances, a recharge short of a third.
#include "app/messages/m_crazy_box.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "proto/crazy_box.pb.h"

namespace ondavel {
namespace {

constexpr int32_t firstCycle = 1;
constexpr int32_t chances = 2;
constexpr int64_t countedCharge = 100'000;

}  // namespace

void addCrazyBoxRequests(GameRoutes& routes, ServerState&) {
    routes.forRole(M_CrazyBox::getInfo, [](GameClient&, RoleRecord&, NoBody) -> Reply<crazy_box::CrazyBoxInfo> {
        crazy_box::CrazyBoxInfo info;
        info.set_cycle(firstCycle);
        info.set_left_times(chances);
        info.set_charge_num(countedCharge);
        return info;
    });
}

}  // namespace ondavel
