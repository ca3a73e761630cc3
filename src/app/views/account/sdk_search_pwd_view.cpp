/*
 * Runs the password reset as two panels of one view, of which the unused one is hidden by a scale
 * of 0 and not by visibility. The first panel's phone and code go to the login controller, whose
 * callback brings the second panel; the reset then sends the new password with the phone still
 * held in the first panel's box. Each panel's buttons are switched on only when its growth has
 * ended.
 */
#include "app/views/account/sdk_search_pwd_view.h"

#include <string>

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/utils/typed_text.h"
#include "app/views/account/account_screen.h"
#include "app/views/account/account_view_names.h"
#include "app/views/view_mgr.h"
#include "engine/action/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"

namespace ondavel {
namespace {

void tip(const char* key) {
    viewMgr().showTip({.text = _T(key)});
}

}  // namespace

SdkSearchPwdView::SdkSearchPwdView() : ViewBase(UI_FILE) {}

void SdkSearchPwdView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    _first = &needUIChild("pnlContent");
    _second = &needUIChild("pnlNewPwd");
    _phone = &accountScreen::addBox(needChild<Node>(*_first, "pnlPhone"), "editPhone", PHONE_WIDTH, PHONE_LENGTH,
                                    "SDK_PLACEHOLDER_PHONE");
    _code = &accountScreen::addBox(needChild<Node>(*_first, "pnlCode"), "editCode", CODE_WIDTH, CODE_LENGTH,
                                   "SDK_PLACEHOLDER_CODE");
    _newPwd = &accountScreen::addBox(needChild<Node>(*_second, "pnlNewPwdBox"), "editNewPwd", PWD_WIDTH, PWD_LENGTH,
                                     "SDK_PLACEHOLDER_NEW_PWD");
    _getCode = &needChild<Button>(needChild<Node>(*_first, "pnlInfo"), "btnGetCode");
    _next = &needChild<Button>(*_first, "btnNext");
    _close = &needChild<Button>(*_first, "btnClose");
    _cancel = &needChild<Button>(*_second, "btnCancel");
    _reset = &needChild<Button>(*_second, "btnReset");
    _getCode->onClick([this] { getCode(); });
    _next->onClick([this] { next(); });
    _close->onClick([this] { backToLogin(); });
    _cancel->onClick([this] { cancel(); });
    _reset->onClick([this] { reset(); });
    // The second panel starts at scale 0, the size from which showNewPassword grows it.
    _second->setScale(0);
}

// Only the first panel plays the entrance; the second waits for its code.
void SdkSearchPwdView::onEnter() {
    accountScreen::enter(*_first);
}

void SdkSearchPwdView::setButtons(bool first, bool second) {
    _next->setTouchEnabled(first);
    _close->setTouchEnabled(first);
    _cancel->setTouchEnabled(second);
    _reset->setTouchEnabled(second);
}

void SdkSearchPwdView::getCode() {
    const std::string phone = _phone->text();
    if (phone.empty()) return tip("LOGIN_PHONE_IS_NULL");
    ctrls().get<LoginCtrl>().specialPwdCheckAccount(phone);
}

void SdkSearchPwdView::next() {
    const std::string phone = _phone->text();
    const std::string code = _code->text();
    if (phone.empty()) return tip("LOGIN_PHONE_IS_NULL");
    if (code.empty()) return tip("LOGIN_CODE_IS_NULL");
    // The panels change in the callback and not here, so the first one stays up until the
    // controller calls back. The callback captures this view, which is why lifetime() goes with
    // it.
    ctrls().get<LoginCtrl>().specialPwdCheckActiveNum(phone, code, lifetime(), [this] { showNewPassword(); });
}

// Stops the first panel's actions before scaling it to 0, since a growth still running would scale
// it up again. The second panel's buttons come on in the sequence's last step, after the growth.
void SdkSearchPwdView::showNewPassword() {
    _first->stopAllActions();
    _first->setScale(0);
    setButtons(false, false);
    _second->stopAllActions();
    _second->runAction(sequence(backOut(scaleTo(accountScreen::ENTER_SECONDS, 1)), call([this] {
                                    _cancel->setTouchEnabled(true);
                                    _reset->setTouchEnabled(true);
                                })));
}

// The mirror of showNewPassword: the first panel grows back and the second drops to 0 at once. The
// boxes are not cleared, so the phone and code are still there.
void SdkSearchPwdView::cancel() {
    setButtons(false, false);
    _first->stopAllActions();
    _first->runAction(sequence(backOut(scaleTo(accountScreen::ENTER_SECONDS, 1)), call([this] {
                                   _next->setTouchEnabled(true);
                                   _close->setTouchEnabled(true);
                               })));
    _second->stopAllActions();
    _second->setScale(0);
}

void SdkSearchPwdView::reset() {
    // Trimming comes before the check, so a password of spaces alone counts as empty and gets the
    // tip.
    const std::string pwd = typedText::lower(typedText::trim(_newPwd->text()));
    if (pwd.empty()) return tip("LOGIN_PWD_IS_NULL");
    ctrls().get<LoginCtrl>().specialPwdResetPassword(_phone->text(), pwd, lifetime(), [this] { backToLogin(); });
}

void SdkSearchPwdView::backToLogin() {
    viewMgr().show(SDK_LOGIN_VIEW);
    viewMgr().close(*this);
}

}  // namespace ondavel
