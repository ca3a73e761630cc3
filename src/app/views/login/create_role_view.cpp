/*
 * Builds the nickname box in code inside the layout's panel, since the other parts come from the
 * layout file. The arrows change the avatar number, the dice refills the box, and the create
 * button sends both to the login controller. The box is the one place the name is kept, so it is
 * read only at that moment.
 */
#include "app/views/login/create_role_view.h"

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/views/component/avatar_frame.h"
#include "app/views/component/nickname_field.h"
#include "app/views/component/widget_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {

CreateRoleView::CreateRoleView()
    : PopupView({.size = SIZE, .title = _T("LOGIN_CREATE_ROLE_TITLE"), .showClose = false}, UI_FILE) {}

CreateRoleView::~CreateRoleView() = default;

void CreateRoleView::onCreate() {
    PopupView::onCreate();
    _image = &needUIChild<ImageView>("imgAvatar");
    auto* left = &needUIChild<Button>("btnLeft");
    auto* right = &needUIChild<Button>("btnRight");
    Node* panel = &needUIChild("pnlNameInput");
    auto* dice = &needUIChild<Button>("btnRandom");
    auto* create = &needUIChild<Button>("btnCreate");
    if (auto* label = getUIChild<Text>("txtNickname")) label->setText(_T("LOGIN_NICK_NAME"));
    if (auto* label = getUIChild<Text>("txtOK")) label->setText(_T("CONFIRM"));

    auto box = WidgetFactory::newEditBox({.size = NAME_BOX, .maxLength = NAME_LENGTH});
    box->setName(NAME_BOX_NAME);
    box->setAnchor({0, 0.5F});
    box->setPosition(NAME_BOX_AT);
    // The panel takes ownership of the box; `_box` only points to it, and the nickname helper is
    // built on that reference, so the box has to be added first.
    _box = &panel->add(std::move(box));
    _nickname = std::make_unique<NicknameField>(*_box, lifetime());

    _image->setImage(avatarFrame::name(_avatar));
    _nickname->randomize();

    left->onClick([this] { stepAvatar(-1); });
    right->onClick([this] { stepAvatar(1); });
    dice->onClick([this] { _nickname->randomize(); });
    // The local button `create` hides the method of that name, so the call needs `this->`.
    create->onClick([this] { this->create(); });
}

void CreateRoleView::stepAvatar(int step) {
    // The picture is set from the stored number after each step, so what is shown is what `create`
    // sends.
    _avatar = avatarFrame::step(_avatar, step);
    _image->setImage(avatarFrame::name(_avatar));
}

void CreateRoleView::create() {
    const std::string name = _box->text();
    // An empty box ends in a tip and no request, and the popup stays open for another try.
    if (name.empty()) {
        viewMgr().showTip({.text = _T("NICKNAME_IS_NULL")});
        return;
    }
    ctrls().get<LoginCtrl>().createRole({.nickname = name, .avatar = _avatar});
}

}  // namespace ondavel
