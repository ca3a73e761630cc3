/*
 * Sets the title and award, then wires the button to the settings, passing both the tab to open
 * and the source of the binding.
 */
#include "app/views/activity/activity_bind_phone.h"

#include "app/app.h"
#include "app/views/setting/setting_view_name.h"

namespace ondavel {

void ActivityBindPhone::createPage() {
    setTitle("activity/title_3.png");
    showAward();
    wireButton("btnEnter", "txtBtn", "ACTIVITY_BTN_BIND", [] {
        viewMgr().show(SETTING_VIEW,
                       {.index = SettingConst::Tab::BIND_PHONE, .bindSource = LoginConst::Funnel::ACTIVITY_BIND});
    });
}

}  // namespace ondavel
