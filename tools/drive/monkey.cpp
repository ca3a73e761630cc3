#include "drive/monkey.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/script/node_lookup.h"
#include "app/script/script.h"
#include "app/script/script_runner.h"
#include "app/views/guide/guide_view.h"
#include "app/views/login/create_role_view_name.h"
#include "app/views/login/login_view_name.h"
#include "app/views/login/register_view_name.h"
#include "app/views/login/server_list_view_name.h"
#include "app/views/start_view/start_view_name.h"
#include "drive/drive.h"
#include "drive/drive_host.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/key_dispatcher.h"
#include "engine/ui/touch_dispatcher.h"
#include "engine/ui/widget.h"
#include "lib/jobs/job_scheduler.h"

namespace ondavel {
namespace {

// How many of the last events a finding prints.
constexpr size_t SHOWN_EVENTS = 40;
// Events the same windows may stand open before the monkey backs out of them.
constexpr int STUCK_EVENTS = 300;
// Every so many events, on average, it goes back to the login screen and logs in again.
constexpr int LOGOUT_EVERY = 1500;
// Drawn frames in a row with nothing on them before it counts as a finding.
constexpr int BLANK_FRAMES = 100;
// Real seconds a single frame may take before the watchdog stops the run (a hang).
constexpr auto WATCHDOG_LIMIT = std::chrono::seconds(120);
// Attempts at closing the windows, and frames between two.
constexpr int BACK_OUT_TRIES = 30;
constexpr int BACK_OUT_FRAMES = 20;
constexpr int ACCOUNTS = 3;
constexpr int PROGRESS_EVENTS = 1000;
// Time passes in frames of the longest step the frame loop makes. Drawing is the dearest part of a frame under the
// sanitizers: one frame in so many is drawn, and the last of every event.
constexpr double COARSE_FRAME_SECONDS = 0.1;
constexpr int DRAW_EVERY = 10;
// Coarse frames the monkey waits on its way to the login screen where nothing leads there.
constexpr int LEAVE_WAIT_FRAMES = 100;

// The windows that stay open while the player plays: the room's layer, its drawer and red-packet icon, the banner,
// the arena match's layer.
constexpr std::array<std::string_view, 5> STANDING{"CATCH_FISH_UI", "MARQUEE_VIEW", "CatchExtraPanel",
                                                   "RED_PACKET_ICON", "ARENA_FISH_UI"};
// What closes a window: its buttons, a touch anywhere on an award's panel, or a touch on its dimmed area (near a
// corner, clear of the window). The package-change award closes only once claimed, and the login wheel only once
// spun (its pointer takes no touch while it turns).
constexpr std::array<std::string_view, 8> CLOSERS{"btnClose",    "btnCancel", "btnBack",  "btnOk",
                                                  "btnGetAward", "btnRoll",   "pnlTouch", "pnlMask"};
constexpr float MASK_INSET = 4;

struct Finding : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void touch(TouchPhase phase, Vec2 at) {
    engine().touches().dispatch(TouchEvent{0, phase, at});
}

void pressKey(Key key) {
    engine().keys().dispatch(KeyEvent{.key = key, .pressed = true});
    engine().keys().dispatch(KeyEvent{.key = key, .pressed = false});
}

bool shownWithAncestors(const Node& node) {
    for (const Node* at = &node; at; at = at->parent())
        if (!at->visible()) return false;
    return true;
}

bool onScreen(const Node& node) {
    const Vec2 at = node.worldBox().center();
    const Size size = engine().designSize();
    return at.x > 0 && at.y > 0 && at.x < size.width && at.y < size.height;
}

bool inRoom() {
    return ctrls().has<CatchFishCtrl>() && ctrls().get<CatchFishCtrl>().getModel().getRoomInfo() != nullptr;
}

std::string pathOf(const Node& node) {
    std::string path = node.name();
    for (const Node* at = node.parent(); at && at->parent(); at = at->parent())
        if (!at->name().empty()) {
            path.insert(0, 1, '/');
            path.insert(0, at->name());
        }
    return path;
}

void collectTargets(Node& node, const Rect& screen, std::vector<std::pair<Vec2, const Node*>>& out) {
    if (!node.visible()) return;
    if (auto* widget = dynamic_cast<Widget*>(&node); widget && widget->touchEnabled() && widget->enabled()) {
        const Rect box = node.worldBox();
        if (box.width > 1 && box.height > 1 && box.intersects(screen)) out.emplace_back(box.center(), &node);
    }
    for (const auto& child : node.children()) collectTargets(*child, screen, out);
}

void collectEditBoxes(Node& node, std::vector<Node*>& out) {
    if (!node.visible()) return;
    if (dynamic_cast<EditBox*>(&node)) out.push_back(&node);
    for (const auto& child : node.children()) collectEditBoxes(*child, out);
}

}  // namespace

// The run's progress as the watchdog sees it, from the frame thread.
struct Monkey::Heartbeat {
    std::mutex mutex;
    std::condition_variable wake;
    uint64_t frames = 0;
    bool over = false;
    std::string last;
};

Monkey::Monkey(Drive& drive, MonkeyOptions options) : _drive(drive), _options(options), _random(options.seed) {}

std::optional<std::string> Monkey::run() {
    // Links leave for no browser here: the monkey only hears that one was opened.
    engine().setUrlOpener([this](std::string_view url) {
        note(fmt::format("opened {}", url));
        return true;
    });
    std::string lastError;
    Log::Sink previous = Log::setSink([&lastError](LogLevel level, std::string_view line) {
        if (level == LogLevel::error) lastError = line;
    });
    _errorsBefore = Log::errorCount();

    auto heartbeat = std::make_shared<Heartbeat>();
    _heartbeat = heartbeat;
    std::thread watchdog([heartbeat, seed = _options.seed] {
        std::unique_lock lock(heartbeat->mutex);
        uint64_t seen = heartbeat->frames;
        while (!heartbeat->over) {
            if (heartbeat->wake.wait_for(lock, WATCHDOG_LIMIT) == std::cv_status::timeout && !heartbeat->over &&
                heartbeat->frames == seen) {
                std::fprintf(stderr, "ondavel-drive: monkey seed %llu: a frame took more than %lld s (a hang)\n%s",
                             static_cast<unsigned long long>(seed), static_cast<long long>(WATCHDOG_LIMIT.count()),
                             heartbeat->last.c_str());
                std::abort();
            }
            seen = heartbeat->frames;
        }
    });

    std::optional<std::string> result;
    const auto started = std::chrono::steady_clock::now();
    try {
        while (_event < _options.events) {
            ++_event;
            event();
        }
        note("the end: back to the login screen, in again and a shot");
        playAgain();
    } catch (const Finding& e) {
        std::string events;
        for (const std::string& line : _lastEvents) events += "  " + line + "\n";
        const std::string error = Log::errorCount() > _errorsBefore ? "\nthe error: " + lastError : "";
        result = fmt::format("monkey seed {}, event {} of {}: {}{}\nthe last events:\n{}", _options.seed, _event,
                             _options.events, e.what(), error, events);
    }
    {
        std::lock_guard lock(heartbeat->mutex);
        heartbeat->over = true;
    }
    heartbeat->wake.notify_all();
    watchdog.join();
    Log::setSink(std::move(previous));
    engine().setUrlOpener(nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "monkey seed %llu: %d events, %d logins, %llu frames, %.0f s (%.1f ms a drawn frame, %.1f ms a frame not "
        "drawn)\n",
        static_cast<unsigned long long>(_options.seed), _event, _logins,
        static_cast<unsigned long long>(engine().frame()), seconds, _drawnMs / std::max(1, _drawnFrames),
        _stepMs / std::max(1, _stepFrames));
    std::fflush(stdout);
    return result;
}

void Monkey::event() {
    // On the login road the player logs in; now and then he looks around it first.
    if (onLoginRoad() && std::uniform_int_distribution(0, 4)(_random) > 0) return logIn(account());
    if (inRoom() && std::uniform_int_distribution(0, LOGOUT_EVERY)(_random) == 0) {
        note("back to the login screen");
        toLoginScreen();
        return logIn(account());
    }
    const std::string windows = openWindows();
    _sameWindowsFor = windows == _windows ? _sameWindowsFor + 1 : 0;
    _windows = windows;
    if (!windows.empty() && _sameWindowsFor > STUCK_EVENTS) {
        note(fmt::format("stood at {} for {} events: backing out", windows, _sameWindowsFor));
        _sameWindowsFor = 0;
        return backOut();
    }

    if (_event % PROGRESS_EVENTS == 0) {
        std::printf("monkey seed %llu: event %d, %d logins, frame %llu, open: %s\n",
                    static_cast<unsigned long long>(_options.seed), _event, _logins,
                    static_cast<unsigned long long>(engine().frame()), windows.empty() ? "-" : windows.c_str());
        std::fflush(stdout);
    }

    const int kind = std::uniform_int_distribution(0, 99)(_random);
    if (kind < 55) {
        const std::vector<Target> shown = targets();
        if (!shown.empty() && std::uniform_int_distribution(0, 9)(_random) < 8)
            return tap(shown[std::uniform_int_distribution<size_t>(0, shown.size() - 1)(_random)],
                       std::uniform_int_distribution(1, 2)(_random));
        // Held a while: in the room a held finger fires on.
        return tap({anywhere(), "anywhere"}, std::uniform_int_distribution(0, 3)(_random) == 0
                                                 ? std::uniform_int_distribution(1, 30)(_random)
                                                 : 1);
    }
    if (kind < 65) return drag();
    if (kind < 72) return key();
    if (kind < 82) return typeText();
    passTime();
}

void Monkey::tap(const Target& target, int holdFrames) {
    note(fmt::format("tap {:.0f},{:.0f} {} ({} frames)", target.at.x, target.at.y, target.path, holdFrames));
    touch(TouchPhase::began, target.at);
    frames(holdFrames);
    touch(TouchPhase::ended, target.at);
    frame();
}

void Monkey::drag() {
    Vec2 at = anywhere();
    const std::vector<Target> shown = targets();
    if (!shown.empty() && std::uniform_int_distribution(0, 1)(_random))
        at = shown[std::uniform_int_distribution<size_t>(0, shown.size() - 1)(_random)].at;
    const Vec2 step{std::uniform_real_distribution<float>(-60, 60)(_random),
                    std::uniform_real_distribution<float>(-60, 60)(_random)};
    const int steps = std::uniform_int_distribution(2, 10)(_random);
    note(fmt::format("drag from {:.0f},{:.0f} by {:.0f},{:.0f} x{}", at.x, at.y, step.x, step.y, steps));
    touch(TouchPhase::began, at);
    frame();
    for (int i = 0; i < steps; ++i) {
        at = {at.x + step.x, at.y + step.y};
        touch(TouchPhase::moved, at);
        frame();
    }
    // Now and then the system takes the touch away instead.
    touch(std::uniform_int_distribution(0, 9)(_random) == 0 ? TouchPhase::cancelled : TouchPhase::ended, at);
    frame();
}

void Monkey::key() {
    static constexpr std::array<std::pair<Key, std::string_view>, 5> KEYS{{
        {Key::escape, "escape"},
        {Key::back, "back"},
        {Key::enter, "return"},
        {Key::backspace, "backspace"},
        {Key::tab, "tab"},
    }};
    const auto& [key, name] = KEYS[std::uniform_int_distribution<size_t>(0, KEYS.size() - 1)(_random)];
    note(fmt::format("key {}", name));
    pressKey(key);
    frame();
}

void Monkey::typeText() {
    std::vector<Node*> boxes;
    collectEditBoxes(engine().stage(), boxes);
    const std::string text = randomText();
    if (boxes.empty()) {
        note(fmt::format("type \"{}\" into whatever has the focus", text));
        engine().keys().dispatch(TextInputEvent{text});
        return frame();
    }
    typeInto(*boxes[std::uniform_int_distribution<size_t>(0, boxes.size() - 1)(_random)], text);
}

void Monkey::typeInto(Node& box, const std::string& text) {
    note(fmt::format("type \"{}\" into {}", text, pathOf(box)));
    const Vec2 at = box.worldBox().center();
    touch(TouchPhase::began, at);
    frame();
    touch(TouchPhase::ended, at);
    frame();
    engine().keys().dispatch(TextInputEvent{text});
    frame();
    if (std::uniform_int_distribution(0, 2)(_random) == 0) {
        note("key return");
        pressKey(Key::enter);
        frame();
    }
}

void Monkey::passTime() {
    static constexpr std::array<int, 6> FRAMES{2, 3, 5, 10, 20, 60};
    const int count = FRAMES[std::uniform_int_distribution<size_t>(0, FRAMES.size() - 1)(_random)];
    note(fmt::format("run {:g} s", count * COARSE_FRAME_SECONDS));
    for (int i = 0; i < count; ++i) frame(COARSE_FRAME_SECONDS);
}

std::string Monkey::randomText() {
    static constexpr std::array<std::string_view, 12> SAMPLES{
        "",
        "13800001111",
        "0",
        "-1",
        "99999999999999999999",
        "🐟🎣😀👍🏽",
        "<font color='#ff0000'>红</font><br/>",
        "[color=red]x[/color] %s %d {} \\n",
        "渔夫小王",
        "  a b  ",
        "'; DROP TABLE role; --",
        "\xe4\xb8",
    };
    const int kind = std::uniform_int_distribution(0, 3)(_random);
    if (kind < 3) return std::string(SAMPLES[std::uniform_int_distribution<size_t>(0, SAMPLES.size() - 1)(_random)]);
    // A long run of digits, letters and Chinese characters.
    static constexpr std::array<std::string_view, 6> PIECES{"7", "x", "鱼", "Z", "😀", " "};
    std::string text;
    const int length = std::uniform_int_distribution(20, 400)(_random);
    for (int i = 0; i < length; ++i)
        text += PIECES[std::uniform_int_distribution<size_t>(0, PIECES.size() - 1)(_random)];
    return text;
}

Vec2 Monkey::anywhere() {
    const Size size = engine().designSize();
    return {std::uniform_real_distribution<float>(0, size.width)(_random),
            std::uniform_real_distribution<float>(0, size.height)(_random)};
}

std::string Monkey::account() {
    return fmt::format("monkey{}x{}", _options.seed, _logins % ACCOUNTS);
}

void Monkey::logIn(const std::string& name) {
    for (int attempt = 0;; ++attempt) {
        note(fmt::format("login {}", name));
        auto host = std::make_shared<DriveHost>(_drive);
        ScriptRunner runner(Script::parse("login " + name), host);
        // The runner stops at an error logged; the monkey's own check names it.
        while (!runner.finished()) frame();
        if (!runner.failure()) {
            ++_logins;
            _sameWindowsFor = 0;
            return;
        }
        if (attempt == 1) finding(runner.failure()->message());
        note(fmt::format("the login did not arrive ({}): backing out to try again", runner.failure()->reason));
        toLoginScreen();
    }
}

void Monkey::backOut() {
    for (int attempt = 0; attempt < BACK_OUT_TRIES; ++attempt) {
        const std::string windows = openWindows();
        if (windows.empty()) return;
        // The guide's overlay lets only what it points at be touched.
        if (auto* guide = dynamic_cast<GuideView*>(viewMgr().getGuide()); guide && shownWithAncestors(*guide)) {
            if (Node* target = guide->target()) {
                tap({target->worldBox().center(), "the guide's target"}, 1);
                frames(BACK_OUT_FRAMES);
                continue;
            }
        }
        bool tapped = false;
        std::vector<std::pair<Vec2, const Node*>> found;
        collectTargets(engine().stage(), Rect{0, 0, engine().designSize().width, engine().designSize().height}, found);
        // The front-most closer first: the last in drawing order.
        for (auto it = found.rbegin(); it != found.rend() && !tapped; ++it)
            for (std::string_view closer : CLOSERS)
                if (it->second->name() == closer) {
                    const Rect box = it->second->worldBox();
                    const Vec2 at = closer == "pnlMask" ? Vec2{box.x + MASK_INSET, box.y + MASK_INSET} : it->first;
                    tap({at, pathOf(*it->second)}, 1);
                    tapped = true;
                    break;
                }
        if (!tapped) {
            note("key escape, back");
            pressKey(Key::escape);
            pressKey(Key::back);
        }
        frames(BACK_OUT_FRAMES);
    }
    finding(fmt::format("the windows stayed open after {} tries at closing them: {}", BACK_OUT_TRIES, openWindows()));
}

void Monkey::toLoginScreen() {
    for (int attempt = 0; attempt < BACK_OUT_TRIES; ++attempt) {
        if (onLoginRoad()) return;
        backOut();
        // The room's switch is in its menu (and in the side drawer where that is out): the menu is opened first.
        Node* pick = nullptr;
        for (std::string_view name : {"btnChange", "btnSwitch", "btnMenu", "btnArrow"})
            if (Node* node = findShownNode(name); !pick && node && onScreen(*node)) pick = node;
        if (pick) {
            tap({pick->worldBox().center(), pathOf(*pick)}, 1);
            frames(BACK_OUT_FRAMES * 3);
            continue;
        }
        // An arena match has no way out: it ends by its clock, and its result leads back to the room.
        note(fmt::format("run {:g} s", LEAVE_WAIT_FRAMES * COARSE_FRAME_SECONDS));
        for (int i = 0; i < LEAVE_WAIT_FRAMES; ++i) frame(COARSE_FRAME_SECONDS);
    }
    finding(fmt::format("could not get back to the login screen (open: {})", openWindows()));
}

void Monkey::playAgain() {
    toLoginScreen();
    const int firedBefore = DriveHost(_drive).requestsReceived("catch_fish.fire");
    _logins = ACCOUNTS;  // a fresh account of the seed
    logIn(fmt::format("monkey{}again", _options.seed));
    if (!inRoom()) finding("logged in again but no fishing room is shown");
    const Vec2 water{512, 330};
    tap({water, "open water"}, 1);
    frames(60);
    if (DriveHost(_drive).requestsReceived("catch_fish.fire") <= firedBefore)
        finding("logged in again but a shot reached no server");
}

void Monkey::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void Monkey::frame(double seconds) {
    const bool drawn = ++_frames % DRAW_EVERY == 0;
    const auto start = std::chrono::steady_clock::now();
    _drive.frame(seconds, drawn);
    (drawn ? _drawnMs : _stepMs) +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++(drawn ? _drawnFrames : _stepFrames);
    check(drawn);
    if (auto heartbeat = _heartbeat.lock()) {
        std::lock_guard lock(heartbeat->mutex);
        ++heartbeat->frames;
    }
}

void Monkey::check(bool drawn) {
    if (Log::errorCount() > _errorsBefore) finding("an error was logged");
    if (engine().quitting()) finding("the game quit");
    const uint64_t frame = engine().frame();
    const double time = engine().clock().now();
    if (frame <= _lastFrame || time <= _lastTime) finding("the frame or the clock stood still");
    _lastFrame = frame;
    _lastTime = time;
    if (drawn) _blankFrames = _drive.lastDrawCalls() > 0 ? 0 : _blankFrames + 1;
    if (_blankFrames > BLANK_FRAMES) finding(fmt::format("nothing was drawn for {} frames", _blankFrames));
}

std::vector<Monkey::Target> Monkey::targets() {
    std::vector<std::pair<Vec2, const Node*>> found;
    const Size size = engine().designSize();
    // Most taps go to the front window, as a player's would; the rest to anything shown, behind it too.
    Node* top = std::uniform_int_distribution(0, 4)(_random) > 0 ? topWindow() : nullptr;
    collectTargets(top ? *top : engine().stage(), Rect{0, 0, size.width, size.height}, found);
    std::vector<Target> out;
    out.reserve(found.size());
    for (const auto& [at, node] : found) out.push_back({at, pathOf(*node)});
    return out;
}

Node* Monkey::topWindow() const {
    for (ViewMgr::Layer layer : {ViewMgr::Layer::alert, ViewMgr::Layer::view}) {
        const auto& children = viewMgr().layer(layer).children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Node& child = **it;
            if (!child.visible() || !dynamic_cast<const ViewBase*>(&child)) continue;
            if (std::find(STANDING.begin(), STANDING.end(), child.name()) != STANDING.end()) continue;
            return &child;
        }
    }
    return nullptr;
}

std::string Monkey::openWindows() const {
    std::string out;
    for (ViewMgr::Layer layer : {ViewMgr::Layer::view, ViewMgr::Layer::alert})
        for (const auto& child : viewMgr().layer(layer).children()) {
            if (!child->visible() || !dynamic_cast<const ViewBase*>(child.get())) continue;
            if (std::find(STANDING.begin(), STANDING.end(), child->name()) != STANDING.end()) continue;
            out += (out.empty() ? "" : ", ") + child->name();
        }
    if (auto* guide = viewMgr().getGuide(); guide && guide->visible())
        out += (out.empty() ? "" : ", ") + std::string("the guide");
    return out;
}

bool Monkey::onLoginRoad() const {
    if (inRoom()) return false;
    for (std::string_view name :
         {START_VIEW.name, LOGIN_VIEW.name, REGISTER_VIEW.name, SERVER_LIST_VIEW.name, CREATE_ROLE_VIEW.name})
        if (viewMgr().isOpen(name)) return true;
    return false;
}

void Monkey::note(std::string what) {
    _lastEvents.push_back(fmt::format("#{} {}", _event, what));
    if (_lastEvents.size() > SHOWN_EVENTS) _lastEvents.pop_front();
    if (auto heartbeat = _heartbeat.lock()) {
        std::string last;
        for (const std::string& line : _lastEvents) last += "  " + line + "\n";
        std::lock_guard lock(heartbeat->mutex);
        heartbeat->last = std::move(last);
    }
}

void Monkey::finding(const std::string& what) {
    // What the loading screen and the room's births wait for, as a finding often stands on it.
    const JobScheduler& jobs = app().jobSch();
    throw Finding(
        fmt::format("{} (jobs queued: {}, {})", what, jobs.jobCount(), jobs.isRunning() ? "running" : "standing"));
}

}  // namespace ondavel
