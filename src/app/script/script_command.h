#pragma once

#include <string>
#include <variant>

#include "engine/core/types.h"
#include "engine/platform/input.h"

// The commands of the play script language, one a line (see Script). Views are named as the view table names them,
// nodes by a name or a path of names ("CATCH_FISH_UI/pnlPlayer4/txtGold"), points in design units, y up.
namespace ondavel::script {

// Waits until the view (or message box) is open, failing after `seconds`.
struct Wait {
    std::string view;
    double seconds;
};
// Waits until the view is no longer open, failing after `seconds`.
struct Gone {
    std::string view;
    double seconds;
};
// Lets `seconds` of frames pass.
struct Run {
    double seconds;
};
// A touch that begins and, a frame later, ends on the middle of a node or at a point.
struct TapNode {
    std::string node;
};
struct TapPoint {
    Vec2 at;
};
struct Press {
    Vec2 at;
};
struct Move {
    Vec2 at;
};
struct Release {};
// Presses and releases a key.
struct PressKey {
    Key key;
};
// Taps an edit box for the keyboard focus, then types the text into it; with `replace` (the `login` command's), it
// first empties the box with the End and Backspace keys.
struct Type {
    std::string node;
    std::string text;
    bool replace = false;
};
// Fails unless the node shows exactly the text.
struct Expect {
    std::string node;
    std::string text;
};
// Opens or closes a view by name; a view opened so gets its default parameters.
struct Open {
    std::string view;
};
struct Close {
    std::string view;
};
// Writes what the screen shows as a PNG file.
struct Shot {
    std::string file;
};
// Writes the visible tree (name, class, box, text, children) as a JSON file.
struct Dump {
    std::string file;
};
// Prints one JSON line of figures about the running client.
struct Stats {};
// Prints the local date and time.
struct Time {};

// Plays the login screens as a player would, by taps and typing, from the start screen to the room: the account
// (registered on the way, when the server does not know it) with a password made up from it, the first server,
// a new role with the name the popup offers, and the greeting windows closed. Fails after `seconds`.
struct Login {
    std::string account;
    double seconds;
};

// What the local server of the scripted player (--serve) is told to do wrong.
// Closes every game connection.
struct ServerDrop {};
// Turns the refusal of new game connections on or off.
struct ServerRefuse {
    bool on;
};
// Lists every server in maintenance, or open again, from the next login on.
struct ServerMaintenance {
    bool on;
};
// Holds every game request unanswered for `seconds`.
struct ServerStall {
    double seconds;
};
// Refuses the next request of `message` (the catalogue's "module.name") with the error `code`.
struct ServerRefuseRequest {
    std::string message;
    int code;
};
using ServerOrder = std::variant<ServerDrop, ServerRefuse, ServerMaintenance, ServerStall, ServerRefuseRequest>;
struct Server {
    ServerOrder order;
};
// Waits until the local server has received a request of `message` (the catalogue's "module.name") that no
// earlier wait took, failing after `seconds`.
struct ServerAwait {
    std::string message;
    double seconds;
};

using Command = std::variant<Wait, Gone, Run, TapNode, TapPoint, Press, Move, Release, PressKey, Type, Expect, Open,
                             Close, Shot, Dump, Stats, Time, Login, Server, ServerAwait>;

}  // namespace ondavel::script
