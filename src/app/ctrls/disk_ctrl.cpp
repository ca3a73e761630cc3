/*
 * Runs the login roll as a freeze of the role's events, a request, and then either a hand-over to
 * the model or a release.
 */
#include "app/ctrls/disk_ctrl.h"

#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_disk.h"
#include "proto/disk.pb.h"

namespace ondavel {

void DiskCtrl::roll(std::function<void()> refused) {
    // Frozen before the request leaves, so a balance push that arrives ahead of the reply is held
    // too.
    ctrls().get<RoleCtrl>().freezeEvents();
    request(M_Disk::roll, [this, refused = std::move(refused)](const RequestResult<disk::RollResult>& result) {
        if (result.ok() && result.data->has_roll_index()) return getModel().rollSuc(result.data->roll_index());
        if (result.ok()) logWarning("disk.roll was granted without its prize: taken as refused");
        ctrls().get<RoleCtrl>().unfreezeEvents();
        if (refused) refused();
    });
}

}  // namespace ondavel
