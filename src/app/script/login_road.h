#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/script/script_command.h"

namespace ondavel {

// The player behind the `login` command: each time it is asked, it looks at the screen and says what a player
// would do next on the login road, as a command of the script language (a tap or typing), or nothing while the
// game is busy or a window is still arriving. It is at the end once the room has answered, no greeting window is
// open and the newbie guide has been followed to its end (or, when it leaves the guide to the script, has shown). It
// never reaches into a window: everything it does goes through touches and keys.
class LoginRoad {
public:
    // Taps closer together than this would land before the window they are meant for has settled.
    static constexpr double SETTLE_SECONDS = 0.3;
    // After its last tap, the road counts as arrived only when no greeting has come for this long.
    static constexpr double ARRIVAL_QUIET_SECONDS = 1.5;
    // The login screen's Start is tried this often (a registration on the way takes one) before the road gives up.
    static constexpr int MAX_STARTS = 3;

    // Where the road's first shot in the room lands: open water, clear of the icons and seats.
    static constexpr Vec2 FIRST_SHOT{512, 330};

    // With `leaveGuide`, the newbie guide is the script's: the road fires no first shot and stops once one shows.
    explicit LoginRoad(std::string account, bool leaveGuide = false);

    // The next command to play, or none. A std::runtime_error when the road cannot go on.
    std::optional<script::Command> next();
    // True once the room has answered, the greeting windows are closed and no other has come for a moment.
    bool arrived() const;
    // Where the road stands, for a failure: the windows open on it.
    std::string where() const;

    // The password the road uses for `account`: the same on every run, so a later login of the account passes.
    static std::string madeUpPassword(std::string_view account);

private:
    std::optional<script::Command> onLoginScreen();
    std::optional<script::Command> onRegisterWindow();
    std::optional<script::Command> act(script::Command command);
    std::optional<script::Command> inTheRoom();

    std::string _account;
    std::string _password;
    double _lastActionAt;
    // Where the login screen's form has got to since the screen opened.
    int _formStep = 0;
    int _registerStep = 0;
    int _starts = 0;
    bool _leaveGuide;
    bool _shotFired = false;
};

}  // namespace ondavel
