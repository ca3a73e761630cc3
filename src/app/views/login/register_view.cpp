/*
 * Starts two input boxes from the stored preferences and passes what they hold at the press,
 * lower-cased, to the login controller. The view itself writes nothing back to the preferences.
 */
#include "app/views/login/register_view.h"

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/utils/typed_text.h"
#include "app/views/login/login_view.h"
#include "engine/io/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"

namespace ondavel {

RegisterView::RegisterView() : ViewBase(UI_FILE) {}

void RegisterView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    _account = getUIChild<EditBox>("txtAccountInput");
    _password = getUIChild<EditBox>("txtPwdInput");
    auto* submit = getUIChild<Button>("btnRegister");
    auto* close = getUIChild<Button>("btnClose");
    require(_account && _password && submit && close,
            "RegisterView: the layout lacks txtAccountInput, txtPwdInput, btnRegister or btnClose");
    const Preferences& stored = preferences();
    _account->setText(stored.getString("account"));
    _password->setText(stored.getString("pwd"));
    submit->onClick([this] { this->submit(); });
    close->onClick([this] { viewMgr().close(*this); });
}

void RegisterView::submit() {
    // The flag is read at each press, not at opening, so a change made while the window is up
    // counts from the next press. Without it the press ends in a tip and nothing reaches the
    // controller.
    if (!preferences().getBool(LoginView::ACCEPT_PROTOCOL)) {
        viewMgr().showTip({.text = _T("PROTOCOL_NOTICE")});
        return;
    }
    ctrls().get<LoginCtrl>().authRegister(typedText::lower(_account->text()), typedText::lower(_password->text()));
}

}  // namespace ondavel
