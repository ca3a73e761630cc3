/*
 * Sets up the gift-code tab: the confirm button passes the typed text to the role controller, and
 * the role model's success event clears the box. No other event touches the text, so a refused
 * code stays there to be corrected.
 */
#include "app/views/setting/setting_gift_code.h"

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/typed_text.h"
#include "app/views/setting/setting_field.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ondavel {

SettingGiftCode::SettingGiftCode(ViewBase& view) {
    Node* panel = &view.needUIChild("pnlCode");
    auto* confirm = &view.needUIChild<Button>("btnEnterCode");
    // The title and the button's caption may be absent from the layout; the panel and the button
    // may not.
    if (auto* title = view.getUIChild<Text>("txtCodeTitle")) title->setText(_T("SETTING_ROLE_CODE_TITLE"));
    if (auto* caption = ViewBase::findChild<Text>(confirm, "txtBtn")) caption->setText(_T("SETTING_ROLE_CONFIRM"));
    _box = &addSettingField(
        *panel, {.size = {BOX_WIDTH, BOX_HEIGHT}, .placeHolder = _T("SETTING_ROLE_CODE_PLACEHOLDER")}, true);

    confirm->onClick([this] {
        if (EditBox* box = _box.get()) ctrls().get<RoleCtrl>().useMiscCode(typedText::trim(box->text()));
    });
    view.addModelEvent(ctrls().get<RoleCtrl>().getModel(), RoleModel::EVENT_USE_GIFT_CODE_SUCCESS, [this] {
        if (EditBox* box = _box.get()) box->setText({});
    });
}

}  // namespace ondavel
