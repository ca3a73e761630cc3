#include "app/models/shop/shop_model.h"

#include <algorithm>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/role_ctrl.h"

namespace ondavel {

void ShopModel::equipGun(int gunId) {
    const RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    const UpdateGunInfo change{
        .roleId = role.getRoleId(), .gunLevel = std::min(role.getGunLevel(), MAX_EQUIP_LEVEL), .gunType = gunId};
    ctrls().get<CatchFishCtrl>().updateGun(change, [this, alive = lifetime().token()] {
        if (!alive.alive()) return;
        viewMgr().showTip({.text = _T("SHOP_EQUIP_SUCCESS")});
        dispatchEvent(EVENT_UPDATE_SHOP_ITEM_STATE);
    });
}

}  // namespace ondavel
