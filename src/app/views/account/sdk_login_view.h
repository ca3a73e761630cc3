#pragma once

#include <vector>

#include "app/models/login/saved_account.h"
#include "app/views/view_base.h"

namespace ondavel {

class Button;
class EditBox;
class ListView;
class Widget;

// The account system's login screen: the last account in its boxes, a drop-down of the saved accounts (a row fills
// both boxes, its delete button asks before forgetting it), the login, the fast registration's proposal, the
// password reset, and the QQ and WeChat logins. It keeps its own copy of the saved list from its creation on.
class SdkLoginView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/sdk_login_view.csb";
    static constexpr float ACCOUNT_WIDTH = 320;
    static constexpr size_t ACCOUNT_LENGTH = 16;
    static constexpr float PWD_WIDTH = 270;
    static constexpr size_t PWD_LENGTH = 20;

    SdkLoginView();
    void onCreate() override;
    void onEnter() override;

    bool listShown() const;
    // Opens or closes the drop-down, turning the arrow over.
    void toggleList();

private:
    void addRow(const SavedAccount& saved);
    // Shrinks the drop-down to its rows while they take less than its height; it never grows back.
    void fitList();
    void choose(const SavedAccount& saved);
    void askDelete(const std::string& account);
    void remove(const std::string& account);
    void login();
    void wechatLogin();

    std::vector<SavedAccount> _saved;
    EditBox* _account = nullptr;
    EditBox* _pwd = nullptr;
    Button* _show = nullptr;
    Widget* _more = nullptr;
    ListView* _list = nullptr;
    float _rowHeight = 0;
};

}  // namespace ondavel
