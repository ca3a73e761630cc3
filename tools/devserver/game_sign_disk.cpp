// The sign-in draw: today's free draw is always left, and no box is reached.
#include "app/messages/m_sign_disk.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "proto/sign_disk.pb.h"

namespace ondavel {
namespace {

constexpr int32_t notReached = 1;
constexpr int boxes = 4;

}  // namespace

void addSignDiskRequests(GameRoutes& routes, ServerState&) {
    routes.forRole(M_SignDisk::getInfo, [](GameClient&, RoleRecord&, NoBody) -> Reply<sign_disk::SignDiskInfo> {
        sign_disk::SignDiskInfo info;
        info.set_sign_days_num(0);
        info.set_is_signed(false);
        for (int box = 0; box < boxes; ++box) info.add_total_infos(notReached);
        return info;
    });
}

}  // namespace ondavel
