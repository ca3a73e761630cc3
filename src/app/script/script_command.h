#pragma once

#include <cstdint>
#include <optional>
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
// Waits until the node is on the screen (visible with all its ancestors), failing after `seconds`.
struct See {
    std::string node;
    double seconds;
};
// Waits until the node is off the screen (hidden itself or by an ancestor, or gone), failing after `seconds`: a red
// point that has to clear.
struct Unseen {
    std::string node;
    double seconds;
};
// Waits until a floating tip shows exactly the text, failing after `seconds`.
struct SeeTip {
    std::string text;
    double seconds;
};
// Waits until the node stands somewhere else on the screen than where it stood when the line began (a banner that
// scrolls, a card that slides in), failing after `seconds`.
struct Moves {
    std::string node;
    double seconds;
};
// Remembers the whole number the node shows, for a later `grows` of the same node.
struct Note {
    std::string node;
};
// Waits until the node shows the number noted from it plus `amount`, failing after `seconds`: a balance that has
// to follow the server's push. With `amountOf`, the amount is the number that node shows as the wait begins (an
// award popup's "x22"), so that a counter is held against the prize shown.
struct Grows {
    std::string node;
    int64_t amount;
    double seconds;
    std::string amountOf;
};
// Opens or closes a view by name; a view opened so gets its default parameters.
struct Open {
    std::string view;
};
// Closes a view, which must be open unless `ifOpen` ("close VIEW if-open": a push may have closed it already).
struct Close {
    std::string view;
    bool ifOpen = false;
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
// Waits until the fishing room's clock (seconds since the server made the room) reads `seconds`; fails when no room
// is shown or its clock is past them already, so that clients of one room can meet at an agreed moment.
struct RoomTime {
    double seconds;
};
// Writes the fishing room as this client shows it as a JSON file: the room clock, the own role and seat, every fish
// and every bullet at its board point (read back from the screen, so that a turned board is turned back), every
// player's seat, shown gold and shots shown, and every shot seen so far where it was first seen.
struct Board {
    std::string file;
};

// Plays the login screens as a player would, by taps and typing, from the start screen to the room: the account
// (registered on the way, when the server does not know it) with a password made up from it, the first server,
// a new role with the name the popup offers, and the greeting windows closed. In the room it fires a first shot, as
// a new player does, and follows the newbie guide that this or anything on the road brings, by taps on what it points
// at; with `leaveGuide` it fires nothing and arrives as soon as a guide shows, leaving it to the script. With `until`,
// it stops as soon as that window is open, leaving it to the script (the login wheel, to be spun by the script's own
// taps); a later `login` of the same account goes on from there. Fails after `seconds`.
struct Login {
    std::string account;
    double seconds;
    bool leaveGuide = false;
    std::string until;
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
// Turns on or off the refusal of every request of a logged-in player (the heartbeat aside), each answered with the
// server's "busy" code, so that the windows' failure roads can be played on a live connection.
struct ServerReject {
    bool on;
};
// The room's effects on demand, in every fishing room: a tide, a freeze, and a board-wide bomb that swims in where it
// is seen and is caught for the room's first player a moment later.
struct ServerTide {};
struct ServerFreeze {};
struct ServerBomb {};
// The next player to enter a public room sits on `seat` (1 to 4) when it is free, so that a script can play a top
// seat alone.
struct ServerSeat {
    int seat;
};
// Refuses the next request of `message` (the catalogue's "module.name") with the error `code`.
struct ServerRefuseRequest {
    std::string message;
    int code;
};
// The number guessing's round, now: its draw (with `code` when given) or, with `pay`, its end (drawn first when it
// takes bets still), its payout and the next round.
struct ServerTicket {
    bool pay = false;
    std::string code;
};
// A purchase of shop row `row` paid outside the client, as a phone's store pays an order: the server credits it to
// every playing role as it credits a paid order.
struct ServerPay {
    int row;
};
// Sets the luck of blessing prize `prize` (1,000,000 is full) for every role the server keeps, so that a script can
// show a claim without blessing a thousand times.
struct ServerBlessLuck {
    int prize;
    int luck;
};
// The arena: robots take every empty seat of every waiting room at once (`fill`), every running match ends at the
// server's next tick (`end`), or the daily and weekly rankings settle now (`settle`): the roles in their top places
// win their prizes, and the new rankings start empty of matches.
struct ServerArena {
    enum class What { fill, end, settle };
    What what = What::fill;
};
// How the web server answers every prize-picture fetch from now on: spoilt (`corrupt`, a byte changed), cut short
// (`cut`), not found (`missing`), or well again (`good`).
struct ServerImages {
    enum class Fault { good, corrupt, cut, missing };
    Fault fault = Fault::good;
};
// Every role the server keeps gets a complete delivery contact, as if it had filled in the treasure hunt's form.
struct ServerContact {};
// While on, every answer of the server is bent from `seed`, or the run's seed when none is given (bodies empty, cut,
// huge or out of range; replies late, twice or never; pushes nobody asked for); off, they go as they are again.
struct ServerHostile {
    bool on = false;
    std::optional<uint64_t> seed;
};
using ServerOrder = std::variant<ServerDrop, ServerRefuse, ServerMaintenance, ServerStall, ServerReject, ServerTide,
                                 ServerFreeze, ServerBomb, ServerSeat, ServerRefuseRequest, ServerTicket,
                                 ServerBlessLuck, ServerPay, ServerArena, ServerImages, ServerContact, ServerHostile>;
struct Server {
    ServerOrder order;
};
// Waits until the local server has received a request of `message` (the catalogue's "module.name") that no
// earlier wait took, failing after `seconds`.
struct ServerAwait {
    std::string message;
    double seconds;
};

// Waits until the node shows the gold that the local server holds for the player's role, failing after `seconds`:
// the balance the client shows is the server's.
struct Balance {
    std::string node;
    double seconds;
};
// Waits until the texts shown under the node hold, in order, the names of the prizes that the local server last drew
// for the player's role in a lobby game (one for a single draw, ten for ten at once), failing after `seconds`: the
// prizes the client shows are the server's. A name of a picture ("icon/x.png") is a prize shown without a caption, by
// that picture under the node; `node` may name several, "A|B", of which the first on the screen is looked at.
struct Drawn {
    std::string node;
    double seconds;
};
// Waits until the node shows the treasure cards that the local server holds for the player's role, failing after
// `seconds`.
struct Cards {
    std::string node;
    double seconds;
};
using Command = std::variant<Wait, Gone, Run, TapNode, TapPoint, Press, Move, Release, PressKey, Type, Expect, See,
                             Unseen, SeeTip, Moves, Note, Grows, Balance, Open, Close, Shot, Dump, Stats, Time,
                             RoomTime, Board, Login, Server, ServerAwait, Drawn, Cards>;

}  // namespace ondavel::script
