#pragma once

#include "app/views/account/account_view_names.h"
#include "app/views/view_base.h"

namespace ondavel {

class EditBox;
class Widget;

// The account system's register screen, on two tabs: by account name (the proposed name and a random six-digit
// password, shown in clear) and by phone with an SMS code. It opens on the account tab.
class SdkRegView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/sdk_reg_view.csb";
    static constexpr float BOX_WIDTH = 350;
    static constexpr float CODE_WIDTH = 220;
    static constexpr size_t ACCOUNT_LENGTH = 16;
    static constexpr size_t PWD_LENGTH = 20;
    static constexpr size_t CODE_LENGTH = 6;
    static constexpr int PROPOSED_PWD_LOW = 100000;
    static constexpr int PROPOSED_PWD_HIGH = 999999;
    static constexpr Color3 TAB_ON{255, 144, 0};
    static constexpr Color3 TAB_OFF{127, 127, 127};

    explicit SdkRegView(SdkRegViewParams params);
    void onCreate() override;
    void onEnter() override;

    // Shows the phone tab, or the account tab.
    void selectTab(bool phone);

private:
    void registerUser();
    void getCode();
    void registerPhone();

    SdkRegViewParams _params;
    Widget* _userPanel = nullptr;
    Widget* _phonePanel = nullptr;
    Widget* _userTab = nullptr;
    Widget* _phoneTab = nullptr;
    EditBox* _account = nullptr;
    EditBox* _pwd = nullptr;
    EditBox* _phone = nullptr;
    EditBox* _phonePwd = nullptr;
    EditBox* _code = nullptr;
};

}  // namespace ondavel
