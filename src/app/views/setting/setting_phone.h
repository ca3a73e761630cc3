#pragma once

#include <optional>
#include <string>

#include "app/models/login/login_const.h"
#include "engine/core/lifetime.h"

namespace ondavel {

class Button;
class EditBox;
class Node;
class Text;
class ViewBase;

// The settings window's phone-binding tab. A bound phone shows its number alone; otherwise the phone and code boxes
// and the get-code button are there, and, where the account system has no binding yet, the password row. Codes are
// asked for and checked through the role controller on Android; iOS leaves both buttons to its host, and the other
// platforms answer that the feature is not open.
class SettingPhone {
public:
    static constexpr float PHONE_WIDTH = 230;
    static constexpr float CODE_WIDTH = 130;
    static constexpr float PASSWORD_WIDTH = 230;
    static constexpr float BOX_HEIGHT = 40;
    static constexpr size_t PHONE_LENGTH = 11;
    static constexpr size_t CODE_LENGTH = 11;
    // The least time between two codes asked for, in seconds, counted from the last code reported sent.
    static constexpr double CODE_INTERVAL = 30;

    // When the last code was reported sent, on the engine's monotonic clock: kept for the whole run, across windows
    // and logins.
    struct LastCode {
        std::optional<double> sentAt;
    };

    SettingPhone(ViewBase& view, LoginConst::FunnelFlag bindSource);

    // The number this window binds: the bound one, or the phone box's text when the get-code button was last pressed.
    const std::string& phoneNumber() const { return _phone; }

private:
    void getCode();
    void bind();
    void onCodeSent();
    void onBound();
    void onAccountBound();
    void hideCodeRow();

    LoginConst::FunnelFlag _bindSource;
    std::string _phone;
    Ref<EditBox> _phoneBox;
    Ref<EditBox> _codeBox;
    Ref<EditBox> _passwordBox;
    Ref<Text> _number;
    Ref<Button> _getCode;
    Ref<Button> _bind;
    Ref<Node> _codeTitle;
    Ref<Node> _codePanel;
    Ref<Node> _passwordTitle;
    Ref<Node> _passwordPanel;
    Ref<Node> _prompt;
};

}  // namespace ondavel
