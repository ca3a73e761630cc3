/*
 * Ties the shared skill icon to the freeze: cost and ceiling come from the role's record at each
 * call, the cost as a reference, so a caller can write to it.
 */
#include "app/views/catch_fish/frozen_skill_icon.h"

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/role_ctrl.h"

namespace ondavel {

int64_t& FrozenSkillIcon::cost() {
    return ctrls().get<RoleCtrl>().getModel().getRoleInfo().frozenGoldCost;
}

int64_t FrozenSkillIcon::max() const {
    return ctrls().get<RoleCtrl>().getModel().getRoleInfo().frozenGoldMax;
}

const ModelEvent<>& FrozenSkillIcon::grantEvent() const {
    return CatchFishModel::EVENT_USE_FROZEN_SUC;
}

void FrozenSkillIcon::requestSkill(CatchFishCtrl& ctrl) {
    ctrl.freeze();
}

}  // namespace ondavel
