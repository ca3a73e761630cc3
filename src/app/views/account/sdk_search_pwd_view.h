#pragma once

#include "app/views/view_base.h"

namespace ondavel {

class Button;
class EditBox;

// The password reset in two stages: the phone with its SMS code, then, once the code holds, the new password on a
// second panel that grows over the first. No button takes a touch while a panel grows in.
class SdkSearchPwdView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/sdk_search_pwd_view.csb";
    static constexpr float PHONE_WIDTH = 280;
    static constexpr float PWD_WIDTH = 350;
    static constexpr float CODE_WIDTH = 145;
    static constexpr size_t PHONE_LENGTH = 16;
    static constexpr size_t PWD_LENGTH = 20;
    static constexpr size_t CODE_LENGTH = 6;

    SdkSearchPwdView();
    void onCreate() override;
    void onEnter() override;

    // The new-password stage, as a code that holds brings it.
    void showNewPassword();

private:
    void getCode();
    void next();
    void cancel();
    void reset();
    void backToLogin();
    void setButtons(bool first, bool second);

    EditBox* _phone = nullptr;
    EditBox* _code = nullptr;
    EditBox* _newPwd = nullptr;
    Node* _first = nullptr;
    Node* _second = nullptr;
    Button* _next = nullptr;
    Button* _close = nullptr;
    Button* _cancel = nullptr;
    Button* _reset = nullptr;
    Button* _getCode = nullptr;
};

}  // namespace ondavel
