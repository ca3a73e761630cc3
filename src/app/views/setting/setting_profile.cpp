/*
 * Fills the profile tab from the role and login models and keeps the player's edits apart from
 * them. The arrows change only _avatar and the picture, and the dice only the nickname field.
 * save() is the single way out: it passes both values together to the role controller. Nothing
 * here listens for the outcome.
 */
#include "app/views/setting/setting_profile.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/views/component/avatar_frame.h"
#include "app/views/component/nickname_field.h"
#include "app/views/setting/setting_field.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {

SettingProfile::SettingProfile(ViewBase& view) {
    auto* image = view.getUIChild<ImageView>("imgAvatar");
    auto* left = view.getUIChild<Button>("btnLeft");
    auto* right = view.getUIChild<Button>("btnRight");
    auto* dice = view.getUIChild<Button>("btnRandName");
    auto* save = view.getUIChild<Button>("btnSave");
    Node* nicknamePanel = view.getUIChild("pnlNickname");
    auto* roleId = view.getUIChild<Text>("txtRoleId");
    auto* account = view.getUIChild<Text>("txtAccount");
    // All parts that the code below uses without a check are required here; the titles and the
    // save caption are optional and are tested one by one.
    require(image && left && right && dice && save && nicknamePanel && roleId && account,
            "SettingView: the layout lacks a part of the profile tab");
    _image = image;

    for (auto [name, key] :
         {std::pair{"txtNicknameTitle", "SETTING_ROLE_NICKNAME"}, std::pair{"txtRoleIdTitle", "SETTING_ROLE_GAME_ID"},
          std::pair{"txtAccountTitle", "SETTING_ROLE_ACCOUNT"}})
        if (auto* title = view.getUIChild<Text>(name)) title->setText(_T(key));
    if (auto* caption = ViewBase::findChild<Text>(save, "txtBtn")) caption->setText(_T("SETTING_ROLE_SAVE_BTN"));

    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    const RoleInfo& info = role.getRoleInfo();
    // The role's avatar goes through known() first, so the picture, the arrows and save() all work
    // from its result and not from the raw value.
    _avatar = avatarFrame::known(info.avatar);
    image->setImage(avatarFrame::name(_avatar));

    EditBox& box = addSettingField(*nicknamePanel,
                                   {.size = {NICKNAME_WIDTH, NICKNAME_HEIGHT}, .maxLength = NICKNAME_LENGTH}, false);
    _nickname = std::make_unique<NicknameField>(box, view.lifetime());
    // The role's present name becomes the accepted one, so save() has a nickname to send even if
    // the player never edits it.
    _nickname->accept(info.nickname);

    roleId->setText(fmt::format("{}", role.getRoleId()));
    const LoginModel& login = ctrls().get<LoginCtrl>().getModel();
    // Without login data the account line stays empty.
    account->setText(login.getAuthInfo() ? login.getAccountName() : std::string());

    left->onClick([this] { stepAvatar(-1); });
    right->onClick([this] { stepAvatar(1); });
    dice->onClick([this] { _nickname->randomize(); });
    save->onClick([this] { this->save(); });
}

// Defined here because the header only declares NicknameField, and the unique_ptr needs the
// complete type to delete it.
SettingProfile::~SettingProfile() = default;

void SettingProfile::stepAvatar(int step) {
    // Where the row of avatars ends is left to avatarFrame::step(); this class does no range check
    // of its own.
    _avatar = avatarFrame::step(_avatar, step);
    if (ImageView* image = _image.get()) image->setImage(avatarFrame::name(_avatar));
}

void SettingProfile::save() {
    // Tests the accepted nickname, not the text in the box, since that is also what is sent.
    if (_nickname->accepted().empty()) {
        viewMgr().showTip({.text = _T("NICKNAME_IS_NULL")});
        return;
    }
    ctrls().get<RoleCtrl>().changeRoleInfo(_nickname->accepted(), _avatar);
}

}  // namespace ondavel
