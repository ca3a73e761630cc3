/*
 * Plays the lines of a script one at a time from an every-frame callback: frame() gives the
 * current line to play(), which visits its command with a Playing object. A handler returns true
 * when its command is over, returns false to be called again on the next frame, and throws to fail
 * the line. Playing holds what one command remembers between frames and is dropped before the next
 * line, while the finger that is down, the noted numbers and the taken requests belong to the
 * runner and outlast a line. The end of the script, a failure and stop() all go through finish(),
 * which acts once.
 */
#include "app/script/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/ctrls/game_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/script/login_road.h"
#include "app/script/node_lookup.h"
#include "app/script/room_board.h"
#include "app/script/script_host.h"
#include "app/views/catch_fish/bullet_object.h"
#include "app/views/catch_fish/catch_fish_view.h"
#include "app/views/component/tip.h"
#include "engine/core/log.h"
#include "engine/core/process_memory.h"
#include "engine/core/replace_file.h"
#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/key_dispatcher.h"
#include "engine/ui/touch_dispatcher.h"
#include "engine/ui/widget.h"
#include "lib/rich_text/html_label.h"

namespace ondavel {
namespace {

using namespace script;

// The clock's seconds are summed from frame steps: allow for their rounding.
constexpr double kTimeSlack = 1e-6;
constexpr double kBytesPerMb = 1024.0 * 1024.0;

// What makes a line fail, with the reason a player would give.
struct Failed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Deadlines are measured on the engine's clock, not the machine's, so a timeout passes only as the
// engine steps.
double now() {
    return engine().clock().now();
}

// The g format drops trailing zeros: 2.0 gives "2 s" and 0.5 gives "0.5 s".
std::string seconds(double value) {
    return fmt::format("{:g} s", value);
}

// For commands that need the node now: a missing node fails the line at once, even in a command
// that otherwise waits.
Node& shownNode(const std::string& path) {
    Node* node = findShownNode(path);
    if (!node) throw Failed(fmt::format("nothing named {} is on the screen", path));
    return *node;
}

// A world box at (100, 40) that is 60 wide and 20 high gives (130, 50).
Vec2 middle(const Node& node) {
    const Rect box = node.worldBox();
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// Every touch carries the id 0, so to the dispatcher the script is a single finger.
void touch(TouchPhase phase, Vec2 at) {
    engine().touches().dispatch(TouchEvent{0, phase, at});
}

// Press and release go out in the same call, so no frame passes with the key held.
void pressKey(Key key) {
    engine().keys().dispatch(KeyEvent{.key = key, .pressed = true});
    engine().keys().dispatch(KeyEvent{.key = key, .pressed = false});
}

// The walk starts at the node itself, so a node is within itself; a null node is within nothing.
bool isWithin(const Node* node, const Node& ancestor) {
    for (; node; node = node->parent())
        if (node == &ancestor) return true;
    return false;
}

// Keeps two decimals: 12.3456 becomes 1234.56, is rounded to 1235 and comes back as 12.35.
double rounded(double value) {
    return std::round(value * 100) / 100;
}

// Counts the node itself and hidden nodes too, so the figure can be larger than the number of
// nodes in a dump.
size_t countNodes(Node& node) {
    size_t count = 1;
    for (const auto& child : node.children()) count += countNodes(*child);
    return count;
}

// Recurses through the visible children only, so a hidden node takes its whole subtree out of the
// dump. The node passed in is written without that check, and "text" is left out when the node
// shows none.
nlohmann::ordered_json dumpTree(Node& node) {
    const Rect box = node.worldBox();
    nlohmann::ordered_json out{
        {"name", node.name()},
        {"class", className(node)},
        {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
    };
    if (auto text = shownText(node)) out["text"] = *text;
    auto children = nlohmann::ordered_json::array();
    for (const auto& child : node.children())
        if (child->visible()) children.push_back(dumpTree(*child));
    out["children"] = std::move(children);
    return out;
}

// An open view of that name, or the guide's overlay, which lies on a layer of its own.
bool isShown(std::string_view view) {
    if (viewMgr().isOpen(view)) return true;
    const ViewBase* guide = viewMgr().getGuide();
    return guide && guide->visible() && guide->name() == view;
}

// The local date and time in the C locale's "%Y-%m-%d %X".
std::string localTime() {
    const Clock& clock = engine().clock();
    // The offset is added before gmtime_r, which adds none of its own, so the machine's time zone
    // plays no part. At epoch 0 with an offset of 28800 seconds the text reads 1970-01-01
    // 08:00:00.
    const std::time_t local = static_cast<std::time_t>(clock.epochMillis() / 1000 + clock.utcOffsetSeconds());
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[64];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %X", &parts);
    return std::string(text, length);
}

// Every floating tip on the stage, in drawing order.
void collectTips(Node& node, std::vector<const Tip*>& tips) {
    // A hidden node ends the walk here, so a tip under a hidden parent is not collected even if it
    // is visible itself.
    if (!node.visible()) return;
    if (auto* tip = dynamic_cast<const Tip*>(&node)) tips.push_back(tip);
    for (const auto& child : node.children()) collectTips(*child, tips);
}

// Every text shown under the node, the node's own first, in the order of the tree.
void shownTexts(Node& node, std::vector<std::string>& out) {
    if (!node.visible()) return;
    if (auto text = shownText(node)) out.push_back(*text);
    for (const auto& child : node.children()) shownTexts(*child, out);
}

// Whether a shown picture at or under `node` is the frame or image file `picture`.
bool showsPicture(Node& node, const std::string& picture) {
    if (!node.visible()) return false;
    if (auto* image = dynamic_cast<const ImageView*>(&node)) {
        const auto& shown = image->picture().frame();
        // A file's frame may be made afresh at each look-up: the same texture and rectangle is the same picture.
        const auto wanted = engine().frames().frameOrFile(picture);
        if (shown && wanted && shown->texture == wanted->texture && shown->rect.x == wanted->rect.x &&
            shown->rect.y == wanted->rect.y && shown->rect.width == wanted->rect.width &&
            shown->rect.height == wanted->rect.height)
            return true;
    }
    for (const auto& child : node.children())
        if (showsPicture(*child, picture)) return true;
    return false;
}

// The whole number a node shows, with its thousands separators left out.
int64_t shownNumber(const std::string& path) {
    const Node& node = shownNode(path);
    const auto text = shownText(node);
    if (!text) throw Failed(fmt::format("{} is a {}, which shows no text", path, className(node)));
    std::string digits;
    // An award popup writes its amount after an "x".
    const std::string_view shown = text->starts_with('x') ? std::string_view(*text).substr(1) : std::string_view(*text);
    for (char c : shown)
        if (c != ',') digits += c;
    // The digits must be used up to the last one: "1,234" gives 1234 and "x500" gives 500, while
    // "12a" stops before the "a" and fails. Empty text and a number too large for int64_t fail as
    // well.
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw Failed(fmt::format("{} shows \"{}\", which is not a whole number", path, *text));
    return value;
}

}  // namespace

// The line being played and what it has done so far.
struct ScriptRunner::Playing {
    ScriptRunner& runner;
    // Marks that the command has had its first call. waited(), tap() and several handlers share
    // this one flag, so a Playing can serve only one command.
    bool begun = false;
    // Set by the first call of waited() and not moved afterwards.
    double deadline = 0;
    // Where tap() pressed, or the place from which `Moves` measures.
    Vec2 at{0, 0};
    // The node that `Type` pressed, kept for the release one frame later and tested for null
    // before it is used again.
    Ref<Node> target;
    // The `login` command's player and the step of its that is playing.
    std::optional<LoginRoad> road;
    // Set and cleared together with stepPlaying; empty between two steps. The step gets a Playing
    // of its own so that its first call and deadline stay apart from those of the whole login.
    std::optional<Command> step;
    std::unique_ptr<Playing> stepPlaying;
    // What `grows` read from its amount's node as it began.
    std::optional<int64_t> amount;

    // Starts waiting on the first call; true once `seconds` have passed.
    bool waited(double seconds) {
        // With 2 seconds and a first call at 10.0 the deadline is 12.0, and a later call at
        // 11.9999999 already counts as there because of the slack. With 0 seconds the first call
        // returns true.
        if (!begun) {
            begun = true;
            deadline = now() + seconds;
        }
        return now() + kTimeSlack >= deadline;
    }

    bool operator()(const Wait& c) {
        // The condition is tested before the time, here and in the other waiting commands, so a
        // view that opens on the very frame the time runs out still passes, and a wait of 0
        // seconds is a single check.
        if (isShown(c.view)) return true;
        if (waited(c.seconds)) throw Failed(fmt::format("{} did not open within {}", c.view, seconds(c.seconds)));
        return false;
    }
    bool operator()(const Gone& c) {
        if (!isShown(c.view)) return true;
        if (waited(c.seconds)) throw Failed(fmt::format("{} was still open after {}", c.view, seconds(c.seconds)));
        return false;
    }
    bool operator()(const Run& c) { return waited(c.seconds); }

    // Presses on the first call and lets go on the next frame's.
    bool tap(Vec2 point) {
        // The press and the release fall in different frames, so the engine steps at least once
        // with the finger down. The point is kept because the node may have moved or gone by the
        // time of the release.
        if (!begun) {
            begun = true;
            at = point;
            touch(TouchPhase::began, at);
            return false;
        }
        touch(TouchPhase::ended, at);
        return true;
    }
    // The node is looked up for the press only; on the second call the kept point is used, so a
    // node that leaves the screen when pressed does not fail the tap.
    bool operator()(const TapNode& c) { return tap(begun ? at : middle(shownNode(c.node))); }
    bool operator()(const TapPoint& c) { return tap(c.at); }

    bool operator()(const Press& c) {
        if (runner._pressed) throw Failed("a finger is down already: release it first");
        // Kept in the runner because this Playing is gone when a later line moves or releases the
        // finger. It is set before the touch goes out, so that finish() still cancels the finger
        // if the dispatch throws.
        runner._pressed = c.at;
        touch(TouchPhase::began, c.at);
        return true;
    }
    bool operator()(const Move& c) {
        if (!runner._pressed) throw Failed("no finger is down: press first");
        // The latest point is stored because `Release` takes no point and lets go wherever the
        // finger last was.
        runner._pressed = c.at;
        touch(TouchPhase::moved, c.at);
        return true;
    }
    bool operator()(const Release&) {
        if (!runner._pressed) throw Failed("no finger is down: press first");
        const Vec2 point = *runner._pressed;
        // Cleared before the touch goes out, so a throw from the dispatch does not make finish()
        // cancel a finger that has already ended.
        runner._pressed.reset();
        touch(TouchPhase::ended, point);
        return true;
    }

    bool operator()(const PressKey& c) {
        pressKey(c.key);
        return true;
    }

    bool operator()(const Type& c) {
        // Takes two calls: the first finds the node and presses it, the second lets go, checks the
        // focus and types.
        if (!begun) target = &shownNode(c.node);
        Node* node = target.get();
        if (!node) throw Failed(fmt::format("{} left the screen before it was typed into", c.node));
        if (!tap(begun ? at : middle(*node))) return false;
        Node* focused = engine().keys().focused();
        // The focus may be on a descendant of the named node, so a script can name the container
        // around an edit box. With no focus at all the line fails.
        if (!isWithin(focused, *node))
            throw Failed(fmt::format("{} did not take the keyboard focus when tapped", c.node));
        if (auto* box = dynamic_cast<EditBox*>(focused); box && c.replace) {
            pressKey(Key::end);
            // The length is read once, before the first deletion: with the cursor at the end, a
            // text of length 3 takes three backspaces.
            for (size_t left = box->length(); left > 0; --left) pressKey(Key::backspace);
        }
        engine().keys().dispatch(TextInputEvent{c.text});
        return true;
    }

    bool operator()(const Expect& c) {
        // Looks once and does not wait: a node that is missing or shows another text fails the
        // line on this frame.
        const Node& node = shownNode(c.node);
        const auto text = shownText(node);
        if (!text) throw Failed(fmt::format("{} is a {}, which shows no text", c.node, className(node)));
        if (*text != c.text) throw Failed(fmt::format("{} shows \"{}\", not \"{}\"", c.node, *text, c.text));
        return true;
    }

    bool operator()(const See& c) {
        if (findShownNode(c.node)) return true;
        if (waited(c.seconds))
            throw Failed(fmt::format("{} was not on the screen within {}", c.node, seconds(c.seconds)));
        return false;
    }
    bool operator()(const Unseen& c) {
        if (!findShownNode(c.node)) return true;
        if (waited(c.seconds))
            throw Failed(fmt::format("{} was still on the screen after {}", c.node, seconds(c.seconds)));
        return false;
    }
    bool operator()(const SeeTip& c) {
        std::vector<const Tip*> tips;
        collectTips(engine().stage(), tips);
        std::string shown;
        for (const Tip* tip : tips) {
            const auto text = shownText(tip->label());
            // A tip without text has an empty optional here, which equals no string, not even an
            // empty one.
            if (text == c.text) return true;
            if (text) shown += fmt::format("{}\"{}\"", shown.empty() ? "" : ", ", *text);
        }
        if (waited(c.seconds))
            throw Failed(fmt::format("no tip showed \"{}\" within {}{}", c.text, seconds(c.seconds),
                                     shown.empty() ? "" : fmt::format(" (showing: {})", shown)));
        return false;
    }
    bool operator()(const Moves& c) {
        const Vec2 place = middle(shownNode(c.node));
        // Must come before waited(), which sets `begun`. On the first call the place equals
        // itself, so a movement can be seen on the second call at the earliest.
        if (!begun) at = place;
        if (place != at) return true;
        if (waited(c.seconds)) throw Failed(fmt::format("{} stood still for {}", c.node, seconds(c.seconds)));
        return false;
    }
    bool operator()(const Note& c) {
        // Noting the same path again replaces the earlier number, and later `Grows` lines count
        // from the new one.
        runner._noted[c.node] = shownNumber(c.node);
        return true;
    }
    bool operator()(const Grows& c) {
        auto noted = runner._noted.find(c.node);
        if (noted == runner._noted.end()) throw Failed(fmt::format("no number of {} was noted: note it first", c.node));
        // The amount is read on the first call and then kept, since the node that shows it may
        // change or leave while the total is still counting up.
        if (!amount) amount = c.amountOf.empty() ? c.amount : shownNumber(c.amountOf);
        const int64_t expected = noted->second + *amount;
        const int64_t value = shownNumber(c.node);
        // Only the exact sum passes: with 1000 noted and an amount of 250 the command waits for
        // 1250, and neither 1249 nor 1251 will do.
        if (value == expected) return true;
        if (waited(c.seconds))
            throw Failed(fmt::format("{} shows {}, not {} + {} = {}, after {}", c.node, value, noted->second, *amount,
                                     expected, seconds(c.seconds)));
        return false;
    }
    bool operator()(const Cards& c) {
        const int64_t roleId = ctrls().get<RoleCtrl>().getModel().getRoleId();
        const std::optional<int64_t> expected = runner._host->serverCards(roleId);
        if (!expected) throw Failed(fmt::format("the local server has no role {}", roleId));
        const int64_t value = shownNumber(c.node);
        if (value == *expected) return true;
        if (waited(c.seconds))
            throw Failed(fmt::format("{} shows {}, not the server's {} cards of role {}, after {}", c.node, value,
                                     *expected, roleId, seconds(c.seconds)));
        return false;
    }

    bool operator()(const Balance& c) {
        const int64_t roleId = ctrls().get<RoleCtrl>().getModel().getRoleId();
        // The server's figure and the shown one are both read again on each call, so either may
        // still change during the wait. A role the server does not have fails at once, since
        // waiting is only for the number to match.
        const std::optional<int64_t> expected = runner._host->serverGold(roleId);
        if (!expected) throw Failed(fmt::format("the local server has no role {}", roleId));
        const int64_t value = shownNumber(c.node);
        if (value == *expected) return true;
        if (waited(c.seconds))
            throw Failed(fmt::format("{} shows {}, not the server's {} of role {}, after {}", c.node, value, *expected,
                                     roleId, seconds(c.seconds)));
        return false;
    }

    bool operator()(const Drawn& c) {
        const int64_t roleId = ctrls().get<RoleCtrl>().getModel().getRoleId();
        const std::vector<std::string> expected = runner._host->serverDrawn(roleId);
        if (expected.empty()) throw Failed(fmt::format("the local server drew nothing for role {}", roleId));
        // The node may be one of several, "A|B" (the award popups of several kinds): the first on the screen.
        Node* node = nullptr;
        // Takes one path off the front per round: "A|B" tries "A" and then "B". Without a bar
        // left, the rest is the last path and the loop ends after it.
        for (std::string_view paths = c.node; !node && !paths.empty();) {
            const size_t bar = paths.find('|');
            node = findShownNode(std::string(paths.substr(0, bar)));
            paths = bar == std::string_view::npos ? std::string_view() : paths.substr(bar + 1);
        }
        std::vector<std::string> shown;
        // With none of the nodes on the screen the list stays empty, so nothing matches and the
        // command goes on waiting instead of failing.
        if (node) shownTexts(*node, shown);
        // Each name after the one before it, so that ten prizes show in the order drawn: a text that is the name, or
        // the name after the "x" of an award popup's amount; a picture's name (a prize shown without a caption)
        // anywhere under the node.
        auto at = shown.begin();
        bool all = true;
        for (const std::string& name : expected) {
            if (name.ends_with(".png")) {
                all = node && showsPicture(*node, name);
                if (!all) break;
                continue;
            }
            at = std::find_if(at, shown.end(),
                              [&](const std::string& text) { return text == name || text == "x" + name; });
            if (at == shown.end()) {
                all = false;
                break;
            }
            // Steps past the matched text so that it cannot serve twice: two prizes of the same
            // name need two texts, and a single one keeps the command waiting.
            ++at;
        }
        if (all) return true;
        if (waited(c.seconds))
            throw Failed(fmt::format("{} shows \"{}\", not the server's draw \"{}\" for role {}, after {}", c.node,
                                     fmt::join(shown, "\", \""), fmt::join(expected, "\", \""), roleId,
                                     seconds(c.seconds)));
        return false;
    }

    bool operator()(const Open& c) {
        viewMgr().showByName(c.view);
        return true;
    }
    bool operator()(const Close& c) {
        // A view that is not open fails the line unless the command carries `ifOpen`, in which
        // case there is nothing left to do.
        if (!viewMgr().getViewByName(c.view)) {
            if (c.ifOpen) return true;
            throw Failed(fmt::format("{} is not open", c.view));
        }
        viewMgr().close(c.view);
        return true;
    }

    bool operator()(const Shot& c) {
        if (!runner._host->shot(c.file)) throw Failed(fmt::format("could not write {}", c.file));
        return true;
    }
    bool operator()(const Dump& c) {
        // A text that is not valid UTF-8 is written with replacement characters rather than failing the dump.
        const std::string json =
            dumpTree(engine().stage()).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
        if (!replaceFile(c.file, json)) throw Failed(fmt::format("could not write {}", c.file));
        return true;
    }
    bool operator()(const Stats&) {
        const FrameFigures figures = runner._host->figures();
        size_t fish = 0;
        size_t bullets = 0;
        // When the fishing view is not there the cast gives null and both counts are reported as
        // 0, so the line has the same keys on every screen.
        if (auto* scene = dynamic_cast<CatchFishView*>(ctrls().get<GameCtrl>().getCatchFishView())) {
            fish = scene->fishCount();
            bullets = scene->bullets().size();
        }
        const nlohmann::ordered_json line{
            {"frames", engine().frame()},
            {"nodes", countNodes(engine().stage())},
            {"fish", fish},
            {"bullets", bullets},
            {"draw_calls", figures.drawCalls},
            {"texture_mb", rounded(static_cast<double>(engine().textures().bytes()) / kBytesPerMb)},
            {"rss_mb", rounded(static_cast<double>(residentMemoryBytes()) / kBytesPerMb)},
            {"update_ms_p99", rounded(figures.updateMsP99)},
            {"frame_ms_p99", rounded(figures.frameMsP99)},
        };
        // dump() without arguments writes no line breaks, so each `Stats` command prints exactly
        // one line of JSON.
        runner._host->print(line.dump());
        return true;
    }
    bool operator()(const Time&) {
        runner._host->print(localTime());
        return true;
    }

    bool operator()(const RoomTime& c) {
        const auto time = RoomBoard::roomTime();
        if (!time) throw Failed("no fishing room is shown");
        // The clock must be seen short of the target first: for 30 seconds, a call at 29.9 sets
        // `begun` and a later one at 30 passes, while a room first looked at when its clock reads
        // 31 fails. No timeout applies; the command ends early only if the room goes away.
        if (*time + kTimeSlack >= c.seconds) {
            if (!begun)
                throw Failed(
                    fmt::format("the room's clock is past {} already: {}", seconds(c.seconds), seconds(*time)));
            return true;
        }
        begun = true;
        return false;
    }
    bool operator()(const Board& c) {
        // The constructor made the board because the script holds this command, so the pointer is
        // set here.
        const std::string json = runner._board->take();
        if (json.empty()) throw Failed("no fishing room is shown");
        if (!replaceFile(c.file, json)) throw Failed(fmt::format("could not write {}", c.file));
        return true;
    }

    // Plays the road's steps one after another, each through this same machinery, until it arrives.
    bool operator()(const Login& c) {
        if (!road) road.emplace(c.account, c.leaveGuide);
        // Steps that are over at once follow one another within a single frame. The loop is left
        // to wait for the next frame when a step needs more time or the road has no step to give
        // yet.
        while (true) {
            // Checked only between steps, so a step that has begun, such as a tap with its release
            // still to come, is played out before the login ends early.
            if (!c.until.empty() && !step && viewMgr().isOpen(c.until)) return true;
            if (!step) {
                if (road->arrived()) return true;
                step = road->next();
                if (!step) break;
                stepPlaying = std::make_unique<Playing>(Playing{runner});
            }
            // A step that throws is not caught here: its reason becomes that of the whole login
            // line.
            if (!std::visit(*stepPlaying, *step)) break;
            step.reset();
            stepPlaying.reset();
        }
        // This deadline belongs to the login as a whole. It starts when the loop is first left and
        // runs on across the steps, whatever waits they have of their own.
        if (waited(c.seconds))
            throw Failed(
                fmt::format("{} did not reach the room within {} ({})", c.account, seconds(c.seconds), road->where()));
        return false;
    }

    bool operator()(const Server& c) {
        runner._host->tellServer(c.order);
        return true;
    }
    bool operator()(const ServerAwait& c) {
        // A message not awaited before starts at 0. With two requests received, the first two
        // awaits pass at once and the third waits for a third request, so each await takes a
        // request of its own.
        int& taken = runner._awaited[c.message];
        if (runner._host->requestsReceived(c.message) > taken) {
            ++taken;
            return true;
        }
        if (waited(c.seconds))
            throw Failed(fmt::format("the local server received no {} within {}", c.message, seconds(c.seconds)));
        return false;
    }
};

std::string ScriptRunner::Failure::message() const {
    return fmt::format("line {}: {}: {}", line, text, reason);
}

ScriptRunner::ScriptRunner(Script script, std::shared_ptr<ScriptHost> host)
    : _script(std::move(script)), _host(std::move(host)), _errorsBefore(Log::errorCount()) {
    // Made before the first frame, and only for a script with a board command, because the board
    // has to be watched from the start and not just when the command's turn comes.
    for (const Script::Line& line : _script.lines())
        if (std::holds_alternative<Board>(line.command)) _board = std::make_unique<RoomBoard>();
    engine().scheduler().everyFrame(_lifetime, [this](double) { frame(); });
}

// Defined here because destroying the unique_ptr members needs the full types of Playing and
// RoomBoard, which the header only declares.
ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::frame() {
    // Comes before the lines, so a board written on this frame includes what the room shows now.
    if (_board) _board->watch();
    const auto& lines = _script.lines();
    // Goes on to further lines within the same frame until one needs more time, so a row of
    // instant commands takes a single frame.
    while (!_finished && _next < lines.size()) {
        const Script::Line& line = lines[_next];
        const bool over = play(line);
        // A line that failed has already gone through finish(), and this return keeps the log
        // check below from replacing its reason.
        if (_finished) return;
        // Checked after every call, also while a command is still waiting, so an error ends the
        // script on that frame rather than at the command's timeout.
        if (Log::errorCount() > _errorsBefore) return fail(line, "an error was logged (see above)");
        if (!over) return;
        // The next line must start with a fresh Playing; otherwise it would inherit `begun` and
        // the old deadline.
        _playing.reset();
        ++_next;
    }
    finish();
}

bool ScriptRunner::play(const Script::Line& line) {
    // Made on the line's first call only; the later calls of a waiting command find the same
    // object with its state.
    if (!_playing) _playing = std::make_unique<Playing>(Playing{*this});
    try {
        return std::visit(*_playing, line.command);
    } catch (const std::exception& e) {
        fail(line, e.what());
        return true;
    }
}

void ScriptRunner::fail(const Script::Line& line, std::string reason) {
    // Stored before finish(), which hands it to the callback.
    _failure = Failure{line.number, line.text, std::move(reason)};
    finish();
}

void ScriptRunner::finish() {
    // Keeps a second call, such as stop() after the last line, from running the callback again.
    if (_finished) return;
    _finished = true;
    _playing.reset();
    // Lets go of a finger the script left down, so that no widget stays pressed.
    if (_pressed && Engine::exists()) touch(TouchPhase::cancelled, *_pressed);
    _pressed.reset();
    _lifetime.renew();
    // Called last, so the callback finds finished() true and the finger already let go.
    if (auto done = std::move(_done)) done(_failure);
}

}  // namespace ondavel
