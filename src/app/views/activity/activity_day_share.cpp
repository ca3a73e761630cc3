/*
 * Sets the title and award, then wires the button to the share window. When the SHARE status is
 * on, the button is both hidden and closed to touches, provided the layout has it.
 */
#include "app/views/activity/activity_day_share.h"

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/views/share/share_view_name.h"
#include "engine/ui/button.h"

namespace ondavel {

void ActivityDayShare::createPage() {
    setTitle("activity/title_1.png");
    showAward();
    wireButton("btnEnter", "txtBtn", "ACTIVITY_BTN_SHARE", [] { viewMgr().show(SHARE_VIEW); });
    if (ctrls().get<LoginCtrl>().getModel().getFuncStatus().isOn(FuncStatus::SHARE))
        if (auto* button = getUIChild<Button>("btnEnter")) {
            button->setVisible(false);
            button->setTouchEnabled(false);
        }
}

}  // namespace ondavel
