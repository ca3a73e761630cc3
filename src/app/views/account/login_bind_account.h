#pragma once

#include "app/views/account/account_view_names.h"
#include "app/views/component/popup_view.h"

namespace ondavel {

class EditBox;

// The popup that ties a channel user to a new account of the account system: the account (starting with the phone
// number when one is given) and a masked password, both trimmed and lower-cased, register and bind in one go.
class LoginBindAccount : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/login_bind_account.csb";
    static constexpr Size SIZE{450, 270};
    static constexpr float BOX_WIDTH = 280;

    explicit LoginBindAccount(LoginBindAccountParams params);
    void onCreate() override;

private:
    void bind();

    LoginBindAccountParams _params;
    EditBox* _account = nullptr;
    EditBox* _pwd = nullptr;
};

}  // namespace ondavel
