#include "app/ctrls/guide_ctrl.h"

#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"

namespace ondavel {

void GuideCtrl::triggerBindPhone() {
    if (ctrls().get<RoleCtrl>().getModel().getTreasure() >= 1) ctrls().get<LoginCtrl>().getModel().setGuideState(false);
}

void GuideCtrl::triggerGunLevel(int /*step*/) {}

}  // namespace ondavel
