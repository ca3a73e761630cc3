#pragma once

#include <string>
#include <string_view>

#include "app/views/login/login_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class Button;
class EditBox;
class LoginCtrl;
class Node;

// The login screen, full screen under every other window of the login road. It opens with the agreement accepted,
// asks for the feature switches and plays its music; the notice board opens by itself when the server's notices
// are newer than those last handled, or announce maintenance. Its start button opens the account form, whose start
// button hands the account and password, in lower case, to the login controller.
class LoginView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/login_view.csb";
    static constexpr const char* LOGO = "common/logo.png";
    static constexpr const char* LOGO_FALLBACK = "common/logo1.png";
    static constexpr Vec2 LOGO_POSITION{0, 60};
    static constexpr std::string_view MUSIC = "bj2";
    // The bubbles over the backdrop, and their distances from the right edge.
    static constexpr const char* NEAR_BUBBLES = "zjm_qipao.plist";
    static constexpr const char* FAR_BUBBLES = "bj_qipao.plist";
    static constexpr float NEAR_BUBBLES_RIGHT = 100;
    static constexpr float FAR_BUBBLES_RIGHT = 150;
    // The preferences this screen keeps.
    static constexpr std::string_view ACCEPT_PROTOCOL = "isAcceptProtocol";
    static constexpr std::string_view ANNOUNCE = "announce";

    LoginView();
    void onCreate() override;
    void onClose() override;

    // Whether the notice chain of this opening is over: no notices to fetch, none to show, or the board closed.
    bool noticeChainEnded() const { return _noticeChainEnded; }
    // Shows the account form with the remembered credentials, as the pulsing start button does.
    void showForm();

private:
    void pulse(Node& button);
    void fillCredentials();
    void start();
    void toggleProtocol();
    void wechatLogin();
    void onSwitches();
    void onNotices();

    LoginCtrl& ctrl() const;

    Button* _btnLogin = nullptr;
    Node* _pnlLogin = nullptr;
    Node* _imgAccept = nullptr;
    Button* _btnAnnouncement = nullptr;
    EditBox* _account = nullptr;
    EditBox* _password = nullptr;
    bool _noticeChainEnded = false;
};

}  // namespace ondavel
