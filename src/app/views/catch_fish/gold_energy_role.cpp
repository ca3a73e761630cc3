/*
 * Passes both requests on to the application's role controller, looked up at each call and not
 * stored.
 */
#include "app/views/catch_fish/gold_energy_role.h"

#include "app/app.h"
#include "app/ctrls/ctrls.h"
#include "app/ctrls/role_ctrl.h"

namespace ondavel {

RoleModel& AppGoldEnergyRole::model() {
    return ctrls().get<RoleCtrl>().getModel();
}

void AppGoldEnergyRole::useGoldEnergy() {
    ctrls().get<RoleCtrl>().useGoldEnergy();
}

}  // namespace ondavel
