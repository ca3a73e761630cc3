/*
 * Ties the skill button to the role's crit counters and runs a timed period after each grant.
 * onGranted opens the period, and endBerserk closes it from the timer or from onExit, whichever
 * comes first.
 */
#include "app/views/catch_fish/violent_skill_icon.h"

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "engine/engine.h"

namespace ondavel {

ViolentSkillIcon::~ViolentSkillIcon() = default;

int64_t& ViolentSkillIcon::cost() {
    return ctrls().get<RoleCtrl>().getModel().getRoleInfo().critGoldCost;
}

int64_t ViolentSkillIcon::max() const {
    return ctrls().get<RoleCtrl>().getModel().getRoleInfo().critGoldMax;
}

const ModelEvent<>& ViolentSkillIcon::grantEvent() const {
    return CatchFishModel::EVENT_USE_CRIT_SUC;
}

void ViolentSkillIcon::requestSkill(CatchFishCtrl& ctrl) {
    ctrl.crit();
}

void ViolentSkillIcon::onGranted() {
    SkillIcon::onGranted();
    setCanAddPower(false);
    // A grant during a running period drops the older timer, so the new period gets its full 5
    // seconds.
    _period.renew();
    _berserk = true;
    // Timed before it is told, so a listener that takes the button away ends the period with it.
    engine().scheduler().after(_period, BERSERK_SECONDS, [this] { endBerserk(); });
    if (CatchFishModel* room = model()) room->dispatchEvent(CatchFishModel::EVENT_ENTER_CRIT);
}

void ViolentSkillIcon::endBerserk() {
    _period.renew();
    _berserk = false;
    setCanAddPower(true);
    if (CatchFishModel* room = model()) room->dispatchEvent(CatchFishModel::EVENT_CANCEL_CRIT);
}

void ViolentSkillIcon::onExit() {
    SkillIcon::onExit();
    // The check keeps a button that leaves after its period from sending the cancel event a second
    // time.
    if (_berserk) endBerserk();
}

}  // namespace ondavel
