#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script_command.h"

namespace ondavel {

// A play script, parsed: one command a line, `#` starting a comment (at the start of a line or after a blank), blank
// lines skipped. The last argument of `type` and `expect` is the rest of the line, blanks and all. Developer scripts
// and the scripted player are written in it:
//     wait START_VIEW
//     tap 512 288
//     expect LOGIN_VIEW/txtTitle 登录
//     shot login.png
//     login diver01                   the login screens by taps and typing, up to the room
//     tip 服务器忙                     waits for a floating tip with that text
//     note CATCH_FISH_UI/pnlPlayer3/txtGold
//     grows CATCH_FISH_UI/pnlPlayer3/txtGold 60000 5     waits until the number noted has grown by that much
//     server refuse on                the local server (the scripted player's --serve): drop, refuse on|off,
//     server await auth.login 5           refuse MESSAGE CODE, maintenance on|off, stall SECONDS, reject on|off,
//                                         tide, freeze, bomb, seat 1-4, await MESSAGE [SECONDS],
//                                         arena fill|end, hostile on|off|SEED
//     room 30                         waits for the fishing room's clock to read 30 s
//     board room.json                 the fishing room as this client shows it
// The commands are described in script_command.h.
class Script {
public:
    static constexpr double DEFAULT_WAIT_SECONDS = 10;
    // How long `login` may take from the start screen to the room.
    static constexpr double LOGIN_SECONDS = 60;

    struct Line {
        int number;
        // As written, without its comment.
        std::string text;
        script::Command command;
    };

    // A line that is not a command of the language.
    class SyntaxError : public std::runtime_error {
    public:
        SyntaxError(int line, const std::string& message);
        int line() const { return _line; }

    private:
        int _line;
    };

    // Parses the whole script; the first bad line throws a SyntaxError that names it, so nothing of a bad script runs.
    static Script parse(std::string_view source);

    const std::vector<Line>& lines() const { return _lines; }

private:
    std::vector<Line> _lines;
};

}  // namespace ondavel
