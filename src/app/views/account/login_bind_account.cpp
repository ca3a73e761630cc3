/*
 * Builds a popup with an account box and a password box, and sends what they hold to the login
 * controller together with the channel login it was opened with. The constructor keeps those
 * parameters because they are needed only when the button is clicked. Empty input stops at a tip
 * and the popup stays open.
 */
#include "app/views/account/login_bind_account.h"

#include <string>

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/utils/typed_text.h"
#include "app/views/account/account_screen.h"
#include "app/views/component/widget_factory.h"
#include "app/views/view_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr float BOX_INSET = 6;

// A box with the builder's defaults, at the left end of the field `holder`.
EditBox& addBox(Node& holder, const char* name, bool masked) {
    auto made = WidgetFactory::newEditBox(
        {.size = {LoginBindAccount::BOX_WIDTH, accountScreen::BOX_HEIGHT}, .password = masked});
    made->setName(name);
    made->setAnchor({0, 0.5F});
    // With the anchor at the middle left, this puts the box BOX_INSET units in and centres it in
    // the field's height.
    made->setPosition(BOX_INSET, holder.size().height / 2);
    return holder.add(std::move(made));
}

}  // namespace

LoginBindAccount::LoginBindAccount(LoginBindAccountParams params)
    : PopupView({.size = SIZE, .title = _T("LOGIN_BIND_TITLE"), .showClose = false}, UI_FILE),
      _params(std::move(params)) {}

void LoginBindAccount::onCreate() {
    PopupView::onCreate();
    // The pointers are set here and read by bind(), so the button is connected only after both
    // boxes exist.
    _account = &addBox(needUIChild("imgInputBg1"), "editAccount", false);
    _pwd = &addBox(needUIChild("imgInputBg2"), "editPwd", true);
    if (_params.phoneNum) _account->setText(*_params.phoneNum);
    auto& button = needUIChild<Button>("btnBind");
    needChild<Text>(button, "txtBtn").setText(_T("LOGIN_BIND_LABEL"));
    button.onClick([this] { bind(); });
}

void LoginBindAccount::bind() {
    // These boxes have no trimming handler, unlike those of accountScreen::addBox, so the text is
    // cleaned here: " Coral_Diver " becomes "coral_diver".
    const std::string account = typedText::lower(typedText::trim(_account->text()));
    const std::string pwd = typedText::lower(typedText::trim(_pwd->text()));
    // Tested after trimming, so blanks alone count as empty. The account comes first, and one
    // click shows one tip at most.
    if (account.empty()) return viewMgr().showTip({.text = _T("LOGIN_ACCOUNT_IS_NULL")});
    if (pwd.empty()) return viewMgr().showTip({.text = _T("LOGIN_PWD_IS_NULL")});
    ctrls().get<LoginCtrl>().specialRegister(account, pwd, _params.openId, _params.sdkParams);
}

}  // namespace ondavel
