/*
 * Starts guide chains and passes finished widget actions on to the overlay through a GuideModel
 * event. Both starting triggers end in startChain, which marks the guide as running in this
 * controller and in the login model before it shows the overlay.
 */
#include "app/ctrls/guide_ctrl.h"

#include <string>

#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/views/activity/red_packet_icon_name.h"
#include "app/views/catch_fish/catch_fish_ui_name.h"
#include "app/views/component/award_gun_view_name.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/awards_view_name.h"
#include "app/views/marquee/marquee_view_name.h"
#include "engine/io/preferences.h"

namespace ondavel {
void GuideCtrl::triggerGunLevel(int id) {
    startChain(id);
}

void GuideCtrl::trigger(int id) {
    if (preferences().getBool(GUIDE_PREFERENCE, false)) return;
    // Stored before the chain starts, so a chain that is broken off midway still counts as run.
    preferences().setBool(GUIDE_PREFERENCE, true);
    startChain(id);
}

void GuideCtrl::triggerTreasure(int64_t /*count*/) {}

void GuideCtrl::triggerBindPhone() {
    if (ctrls().get<RoleCtrl>().getModel().getTreasure() >= 1) ctrls().get<LoginCtrl>().getModel().setGuideState(false);
}

void GuideCtrl::triggerLogin() {}

void GuideCtrl::doNextLimit(std::string_view widgetName) {
    getModel().dispatchEvent(GuideModel::EVENT_DO_NEXT, std::string(widgetName));
}

void GuideCtrl::startChain(int id) {
    // Stays true until someone calls setDoing(false), as ServerLogin::disconnected does when a
    // lost connection cuts the chain short.
    _doing = true;
    ctrls().get<LoginCtrl>().getModel().setGuideState(true);
    viewMgr().closeAll({CATCH_FISH_UI.name, MARQUEE_VIEW.name, AWARD_VIEW.name, AWARDS_VIEW.name, AWARD_GUN_VIEW.name,
                        RED_PACKET_ICON.name});
    viewMgr().showGuide(id);
}

}  // namespace ondavel
