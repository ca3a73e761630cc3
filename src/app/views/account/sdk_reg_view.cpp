/*
 * Builds both register panels at creation, keeps pointers to their boxes, and hands what is typed
 * to the login controller. The tabs only change which panel is visible, so text typed on one
 * survives a look at the other. Each request reads its boxes at the moment of the touch and stops
 * with a tip at the first empty one. The close button goes back to the login screen, while the
 * channel logins run through the shared account-screen helpers.
 */
#include "app/views/account/sdk_reg_view.h"

#include <string>

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/utils/secure_draw.h"
#include "app/utils/typed_text.h"
#include "app/views/account/account_screen.h"
#include "app/views/view_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

void tip(const char* key) {
    viewMgr().showTip({.text = _T(key)});
}

// Sets the line and the colour on each call, for on and off alike, so nothing is left over from
// the earlier choice.
void markTab(Widget& tab, bool on) {
    ViewBase::needChild<Node>(tab, "imgLine").setVisible(on);
    ViewBase::needChild<Text>(tab, "txtTab").setColor(on ? SdkRegView::TAB_ON : SdkRegView::TAB_OFF);
}

}  // namespace

SdkRegView::SdkRegView(SdkRegViewParams params) : ViewBase(UI_FILE), _params(std::move(params)) {}

void SdkRegView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    _userPanel = &needUIChild<Widget>("pnlUserReg");
    _phonePanel = &needUIChild<Widget>("pnlPhoneReg");
    _userTab = &needUIChild<Widget>("pnlTabUser");
    _phoneTab = &needUIChild<Widget>("pnlTabPhone");
    _userTab->onClick([this] { selectTab(false); });
    _phoneTab->onClick([this] { selectTab(true); });

    _account = &accountScreen::addBox(needChild<Node>(*_userPanel, "pnlAccount"), "editAccount", BOX_WIDTH,
                                      ACCOUNT_LENGTH, "SDK_PLACEHOLDER_ACCOUNT");
    _pwd = &accountScreen::addBox(needChild<Node>(*_userPanel, "pnlPwd"), "editPwd", BOX_WIDTH, PWD_LENGTH,
                                  "SDK_PLACEHOLDER_PWD");
    _phone = &accountScreen::addBox(needChild<Node>(*_phonePanel, "pnlPhone"), "editPhone", BOX_WIDTH, ACCOUNT_LENGTH,
                                    "SDK_PLACEHOLDER_PHONE");
    _phonePwd = &accountScreen::addBox(needChild<Node>(*_phonePanel, "pnlPwd"), "editPhonePwd", BOX_WIDTH, PWD_LENGTH,
                                       "SDK_PLACEHOLDER_PWD");
    _code = &accountScreen::addBox(needChild<Node>(*_phonePanel, "pnlCode"), "editCode", CODE_WIDTH, CODE_LENGTH,
                                   "SDK_PLACEHOLDER_CODE");
    _account->setText(_params.defaultAccount);
    // Both bounds have six digits, so the number needs no padding: a draw of 100042 becomes the
    // text "100042".
    _pwd->setText(std::to_string(secureDraw::between(PROPOSED_PWD_LOW, PROPOSED_PWD_HIGH)));

    needChild<Button>(*_userPanel, "btnReg").onClick([this] { registerUser(); });
    needChild<Button>(*_phonePanel, "btnGetCode").onClick([this] { getCode(); });
    needChild<Button>(*_phonePanel, "btnReg").onClick([this] { registerPhone(); });
    // The login view is shown first and this one closed last, so nothing touches the view after
    // its close.
    needUIChild<Button>("btnClose").onClick([this] {
        viewMgr().show(SDK_LOGIN_VIEW);
        viewMgr().close(*this);
    });
    needUIChild<Button>("btnQQ").onClick([this] { accountScreen::channelLogin(*this, "QQ"); });
    needUIChild<Button>("btnWX").onClick([this] { accountScreen::channelLogin(*this, "WX"); });
    accountScreen::bindOtherLogin(*this, needUIChild<Widget>("pnlOtherLogin"));
    // Comes after the lookups because it writes through both tab and both panel pointers.
    selectTab(false);
}

void SdkRegView::onEnter() {
    accountScreen::enter(needUIChild("pnlContent"));
}

void SdkRegView::selectTab(bool phone) {
    markTab(*_userTab, !phone);
    markTab(*_phoneTab, phone);
    _userPanel->setVisible(!phone);
    _phonePanel->setVisible(phone);
}

// The account is lowered before it is sent, while the password goes out exactly as typed.
void SdkRegView::registerUser() {
    const std::string account = typedText::lower(_account->text());
    const std::string pwd = _pwd->text();
    if (account.empty()) return tip("LOGIN_ACCOUNT_IS_NULL");
    if (pwd.empty()) return tip("LOGIN_PWD_IS_NULL");
    ctrls().get<LoginCtrl>().specialRegisterUser(account, pwd);
}

// Needs the phone alone; the password and code boxes on the same panel may still be empty.
void SdkRegView::getCode() {
    const std::string phone = _phone->text();
    if (phone.empty()) return tip("LOGIN_PHONE_IS_NULL");
    ctrls().get<LoginCtrl>().specialGetVerifyCode(phone);
}

// The checks run phone, password, code, but the controller takes phone, code, password. All three
// are strings, so a swapped pair would still compile.
void SdkRegView::registerPhone() {
    const std::string phone = typedText::lower(_phone->text());
    const std::string pwd = _phonePwd->text();
    const std::string code = _code->text();
    if (phone.empty()) return tip("LOGIN_ACCOUNT_IS_NULL");
    if (pwd.empty()) return tip("LOGIN_PWD_IS_NULL");
    if (code.empty()) return tip("LOGIN_CODE_IS_NULL");
    ctrls().get<LoginCtrl>().specialVerifyCode(phone, code, pwd);
}

}  // namespace ondavel
