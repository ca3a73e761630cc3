/*
 * Runs the phone-binding tab in two steps: getCode() takes the number and asks for a code, and
 * bind() sends the code with that stored number. The constructor first lays out the tab by two
 * independent facts, whether the phone is bound and whether the account is. Neither step waits for
 * an answer; the role and login models report success by events, and their handlers then change
 * the widgets. The time of the last sent code lives in the app's run state rather than in this
 * object, so a new window still sees it.
 */
#include "app/views/setting/setting_phone.h"

#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/typed_text.h"
#include "app/views/setting/setting_field.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

void tip(std::string text) {
    viewMgr().showTip({.text = std::move(text)});
}

void setCaption(Node* button, std::string_view key) {
    if (auto* caption = ViewBase::findChild<Text>(button, "txtBtn")) caption->setText(_T(key));
}

// A Ref that gives null is passed over, so callers need not check.
void hide(const Ref<Node>& node) {
    if (Node* n = node.get()) n->setVisible(false);
}

// Keeps the box's text without blanks at both ends once editing ends.
void trimWhenEnded(EditBox& box, const Lifetime& owner) {
    // The handler keeps a Ref instead of the bare reference and checks it at each event. Trimming
    // waits for the ended event, so the text is not changed under the player's typing.
    Ref<EditBox> ref = &box;
    box.onEvent(owner, [ref](EditBoxEvent event) {
        if (EditBox* b = ref.get(); b && event == EditBoxEvent::ended) b->setText(typedText::trim(b->text()));
    });
}

}  // namespace

SettingPhone::SettingPhone(ViewBase& view, LoginConst::FunnelFlag bindSource) : _bindSource(bindSource) {
    auto* phoneTitle = view.getUIChild<Text>("txtBindPhoneTitle");
    Node* phonePanel = view.getUIChild("pnlPhone");
    auto* number = view.getUIChild<Text>("txtPhoneNumber");
    auto* codeTitle = view.getUIChild<Text>("txtVerifyTitle");
    Node* codePanel = view.getUIChild("pnlVerify");
    auto* getCode = view.getUIChild<Button>("btnGetVerify");
    auto* passwordTitle = view.getUIChild<Text>("txtPwdTitle");
    Node* passwordPanel = view.getUIChild("pnlPwd");
    auto* prompt = view.getUIChild<Text>("txtPrompt");
    auto* bind = view.getUIChild<Button>("btnBind");
    // The lookups above may each give null; this one check covers them all, and the code below
    // uses the pointers without asking again.
    require(phoneTitle && phonePanel && number && codeTitle && codePanel && getCode && passwordTitle && passwordPanel &&
                prompt && bind,
            "SettingView: the layout lacks a part of the phone-binding tab");
    // These are set before the layout is decided, because hideCodeRow() works through them and
    // would do nothing while they are empty.
    _number = number;
    _getCode = getCode;
    _bind = bind;
    _codeTitle = codeTitle;
    _codePanel = codePanel;
    _passwordTitle = passwordTitle;
    _passwordPanel = passwordPanel;
    _prompt = prompt;
    phoneTitle->setText(_T("SETTING_BIND_PHONE_TITLE"));
    codeTitle->setText(_T("SETTING_VERIFY_TITLE"));
    passwordTitle->setText(_T("SETTING_PWD_TITLE"));
    prompt->setText(_T("SETTING_SET_PWD_PROMPT"));
    setCaption(getCode, "SETTING_GET_VERIFY_BTN");
    setCaption(bind, "SETTING_BIND_BTN");

    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    LoginModel& login = ctrls().get<LoginCtrl>().getModel();
    const bool bound = role.isBindPhone();
    if (bound) {
        hideCodeRow();
        _phone = role.getBindPhone();
        number->setText(_phone);
        getCode->setTouchEnabled(false);
    } else {
        // The label and the phone box share the same row, so the label is emptied where the player
        // types the number.
        number->setText({});
        EditBox& phone = addSettingField(*phonePanel,
                                         {.size = {PHONE_WIDTH, BOX_HEIGHT},
                                          .maxLength = PHONE_LENGTH,
                                          .inputMode = InputMode::phone,
                                          .placeHolder = _T("SETTING_PHONE_PLACEHOLDER")},
                                         true);
        trimWhenEnded(phone, view.lifetime());
        _phoneBox = &phone;
        EditBox& code = addSettingField(*codePanel,
                                        {.size = {CODE_WIDTH, BOX_HEIGHT},
                                         .maxLength = CODE_LENGTH,
                                         .inputMode = InputMode::url,
                                         .placeHolder = _T("SETTING_VERIFY_PLACEHOLDER")},
                                        true);
        trimWhenEnded(code, view.lifetime());
        _codeBox = &code;
        getCode->setTouchEnabled(true);
    }
    // The password row depends on the account alone, so it can appear with a bound phone as well
    // as with an unbound one.
    const bool accountBound = static_cast<bool>(login.isBindZemboUser());
    if (accountBound) {
        hide(_passwordTitle);
        hide(_passwordPanel);
        hide(_prompt);
    } else {
        _passwordBox = &addSettingField(
            *passwordPanel,
            {.size = {PASSWORD_WIDTH, BOX_HEIGHT}, .password = true, .placeHolder = _T("SETTING_PWD_PLACEHOLDER")},
            true);
        passwordTitle->setVisible(true);
        passwordPanel->setVisible(true);
        prompt->setVisible(true);
    }
    // Shown while either binding is missing. This has to come after hideCodeRow(), which hides the
    // button: with the phone bound and the account not, it is shown again here; with both bound it
    // stays hidden.
    bind->setVisible(!accountBound || !bound);

    // The handlers here and below capture this object, so it must live as long as the view can
    // still call them.
    getCode->onClick([this] { this->getCode(); });
    bind->onClick([this] { this->bind(); });
    view.addModelEvent(role, RoleModel::EVENT_BIND_PHONE_SUCCESS, [this] { onBound(); });
    view.addModelEvent(role, RoleModel::EVENT_SEND_VERIFY_CODE_SUCCESS, [this] { onCodeSent(); });
    view.addModelEvent(login, LoginModel::EVENT_BIND_ZEMBO_SUC, [this] { onAccountBound(); });
}

void SettingPhone::getCode() {
    switch (engine().platform()) {
        case Platform::android: break;
        case Platform::ios: return;
        default: return tip(_T("FUNC_NOT_OPEN"));
    }
    // With a phone already bound there is no box and _phone keeps the bound number. Otherwise the
    // text is taken now, and bind() later sends this stored number, not what the box holds by
    // then.
    if (EditBox* box = _phoneBox.get()) _phone = box->text();
    if (_phone.empty()) return tip(_T("SETTING_PHONE_NUM_NULL"));
    const LastCode& last = app().runState<LastCode>();
    // No stored time means that no code was sent in this run, so there is no wait. With 12 seconds
    // gone the tip names the remaining 18; at exactly 30 the request goes out.
    if (last.sentAt) {
        const double elapsed = engine().clock().now() - *last.sentAt;
        if (elapsed < CODE_INTERVAL) return tip(fmt::sprintf(_T("SETTING_VERIFY_CODE_CD"), CODE_INTERVAL - elapsed));
    }
    // The wait does not start here but in onCodeSent(), so a request that fails does not keep the
    // player from asking again.
    ctrls().get<RoleCtrl>().sendActiveCode(_phone);
}

void SettingPhone::bind() {
    switch (engine().platform()) {
        case Platform::android: break;
        case Platform::ios: return;
        default: return tip(_T("FUNC_NOT_OPEN"));
    }
    // Without a code box (a bound phone on a build whose account system is not bound yet) there is no code.
    EditBox* box = _codeBox.get();
    const std::string code = box ? box->text() : std::string();
    // One test covers both a missing box and an empty one.
    if (code.empty()) return tip(_T("SETTING_VERIFY_CODE_NULL"));
    // Nothing in the tab changes yet; onBound() does that when the role model reports success.
    ctrls().get<RoleCtrl>().checkActiveCode(code, _phone, _bindSource);
}

void SettingPhone::onCodeSent() {
    app().runState<LastCode>().sentAt = engine().clock().now();
    tip(_T("SETTING_SEND_VERIFY_CODE_SUC"));
}

void SettingPhone::onBound() {
    tip(_T("SETTING_BIND_PHONE_SUCCESS"));
    hideCodeRow();
    // Taken from the role model, so the label and phoneNumber() show the number recorded as bound
    // rather than the one typed.
    _phone = ctrls().get<RoleCtrl>().getModel().getBindPhone();
    if (Text* number = _number.get()) number->setText(_phone);
    // The box is only hidden, not removed; it would otherwise lie over the number just set.
    if (EditBox* box = _phoneBox.get()) box->setVisible(false);
    viewMgr().showAwards({.awards = {ctrls().get<ActivityCtrl>().getModel().getBindPhoneAward()}});
}

void SettingPhone::onAccountBound() {
    tip(_T("SETTING_SET_PWD_SUCCESS"));
    hide(_passwordTitle);
    hide(_passwordPanel);
    hide(_prompt);
    if (Button* bind = _bind.get()) bind->setVisible(false);
}

// Takes away more than the code's title and panel: the bind and get-code buttons go too. The
// constructor uses it for a phone that is already bound, onBound() for one bound while the window
// is open.
void SettingPhone::hideCodeRow() {
    hide(_codeTitle);
    hide(_codePanel);
    if (Button* bind = _bind.get()) bind->setVisible(false);
    if (Button* getCode = _getCode.get()) getCode->setVisible(false);
}

}  // namespace ondavel
