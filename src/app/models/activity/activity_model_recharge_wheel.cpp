// The recharge wheel's won rolls.
#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "app/models/activity/activity_model.h"
#include "config/recharge_disk_config.h"

namespace ondavel {

void ActivityModel::setRollData(int id) {
    useRollTimes();
    addRollGetId(id);
    checkDiskRedPoint();
    dispatchEvent(EVENT_ROLL_DISK_SUCCESS, id);
}

// Without stored info there is no count to lower; `addRollGetId` creates the info afterwards.
void ActivityModel::useRollTimes() {
    if (_rollInfo) --_rollInfo->rollNum;
}

// Ids are appended without a duplicate test, and a row that carries a cannon hands it to the role
// at once.
void ActivityModel::addRollGetId(int id) {
    if (!_rollInfo) _rollInfo.emplace();
    _rollInfo->getIds.push_back(id);
    const RechargeDiskConfig* row = _C<RechargeDiskConfig>().find(id);
    if (row && row->award.gunId) roleModel().addGun(*row->award.gunId);
}

}  // namespace ondavel
