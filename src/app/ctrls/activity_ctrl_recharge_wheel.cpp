// The recharge wheel's roll.
#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/messages/m_activity.h"
#include "config/recharge_disk_config.h"
#include "engine/core/log.h"

namespace ondavel {

void ActivityCtrl::rollDisk(int /*times*/) {
    request(M_Activity::rollDisk, [this](const RequestResult<int32_t>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        const int32_t won = result.data.value_or(0);
        if (!_C<RechargeDiskConfig>().find(won)) {
            // The roll is spent on the server: its own record says what the wheel holds now.
            logWarning("the recharge wheel's roll won sector {}, which the wheel lacks", won);
            return getRollInfo();
        }
        getModel().setRollData(won);
    });
}

}  // namespace ondavel
