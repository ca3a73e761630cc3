#include "app/script/login_road.h"

#include <array>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/script/node_lookup.h"
#include "app/views/activity/activity_view_name.h"
#include "app/views/back_gift/back_gift_view_name.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/awards_view_name.h"
#include "app/views/disk/disk_view_name.h"
#include "app/views/guide/guide_view.h"
#include "app/views/login/announcement_view_name.h"
#include "app/views/login/create_role_view_name.h"
#include "app/views/login/login_view_name.h"
#include "app/views/login/register_view_name.h"
#include "app/views/login/server_list_view_name.h"
#include "app/views/replace_package/replace_award_view_name.h"
#include "app/views/replace_package/replace_package_view_name.h"
#include "app/views/shop/gun_time_out_view_name.h"
#include "app/views/start_view/start_view_name.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"
#include "lib/http/http_client.h"

namespace ondavel {
namespace {

using namespace script;

// The windows that may open over the road or the room, each closed by its close button (the login wheel by a spin).
// An award popup that a greeting leads to is closed by a touch anywhere.
constexpr std::array<std::string_view, 9> GREETINGS{
    ANNOUNCEMENT_VIEW.name, REPLACE_PACKAGE_VIEW.name, REPLACE_AWARD_VIEW.name, ACTIVITY_VIEW.name, BACK_GIFT.name,
    DISK_VIEW.name,         GUN_TIME_OUT.name,         AWARD_VIEW.name,         AWARDS_VIEW.name,
};

// Every window the road looks at, in the order it names them in a failure.
constexpr std::array<std::string_view, 5> ROAD{
    START_VIEW.name, LOGIN_VIEW.name, REGISTER_VIEW.name, SERVER_LIST_VIEW.name, CREATE_ROLE_VIEW.name,
};

double now() {
    return engine().clock().now();
}

std::string path(std::string_view view, std::string_view node) {
    return fmt::format("{}/{}", view, node);
}

bool shown(std::string_view view, std::string_view node) {
    return findShownNode(path(view, node)) != nullptr;
}

bool busy() {
    return viewMgr().requestCount() > 0 || app().http().pendingCount() > 0;
}

std::optional<std::string_view> openGreeting() {
    for (std::string_view name : GREETINGS)
        if (viewMgr().isOpen(name)) return name;
    return std::nullopt;
}

bool guideShown() {
    const ViewBase* guide = viewMgr().getGuide();
    return guide && guide->visible();
}

Vec2 middleOf(const Node& node) {
    const Rect box = node.worldBox();
    return {box.x + box.width / 2, box.y + box.height / 2};
}

bool inRoom() {
    return ctrls().has<CatchFishCtrl>() && ctrls().get<CatchFishCtrl>().getModel().getRoomInfo() != nullptr;
}

}  // namespace

LoginRoad::LoginRoad(std::string account, bool leaveGuide)
    : _account(std::move(account)),
      _password(madeUpPassword(_account)),
      _lastActionAt(now() - SETTLE_SECONDS),
      _leaveGuide(leaveGuide) {}

std::string LoginRoad::madeUpPassword(std::string_view account) {
    // Lower case, as the login screen sends what is typed; not a secret, only a stable one per account.
    return fmt::format("pw{:08x}", std::hash<std::string_view>{}(account) & 0xffffffffU);
}

bool LoginRoad::arrived() const {
    if (!inRoom()) return false;
    if (_leaveGuide && guideShown()) return true;
    // A greeting may follow the one just closed after an answer of its own: the road waits a moment for it.
    if (openGreeting() || busy() || now() < _lastActionAt + ARRIVAL_QUIET_SECONDS) return false;
    return _leaveGuide || (_shotFired && !guideShown());
}

std::string LoginRoad::where() const {
    std::string open;
    for (std::string_view name : ROAD)
        if (viewMgr().isOpen(name)) open += fmt::format("{}{}", open.empty() ? "" : ", ", name);
    if (auto greeting = openGreeting()) open += fmt::format("{}{}", open.empty() ? "" : ", ", *greeting);
    if (viewMgr().getViewByName("disconnected")) open += open.empty() ? "the disconnect box" : ", the disconnect box";
    if (guideShown()) open += open.empty() ? "the newbie guide" : ", the newbie guide";
    return open.empty() ? "no window of the road is open" : "open: " + open;
}

std::optional<Command> LoginRoad::act(Command command) {
    _lastActionAt = now();
    return command;
}

std::optional<Command> LoginRoad::next() {
    if (now() < _lastActionAt + SETTLE_SECONDS || busy()) return std::nullopt;
    // The guide's overlay lies over every window: only what it points at can be touched.
    if (guideShown()) {
        if (_leaveGuide) return std::nullopt;
        auto* guide = dynamic_cast<GuideView*>(viewMgr().getGuide());
        Node* target = guide ? guide->target() : nullptr;
        if (!target || !guide->tipBox().visible()) return std::nullopt;
        return act(TapPoint{middleOf(*target)});
    }
    if (auto greeting = openGreeting()) {
        if (shown(*greeting, "btnClose")) return act(TapNode{path(*greeting, "btnClose")});
        if (shown(*greeting, "pnlTouch")) return act(TapNode{path(*greeting, "pnlTouch")});
        if (*greeting == DISK_VIEW.name) {
            auto* pointer = dynamic_cast<Widget*>(findShownNode(path(*greeting, "btnRoll")));
            if (pointer && pointer->touchEnabled()) return act(TapNode{path(*greeting, "btnRoll")});
        }
        return std::nullopt;
    }
    if (inRoom()) return inTheRoom();
    if (viewMgr().isOpen(CREATE_ROLE_VIEW)) return act(TapNode{path(CREATE_ROLE_VIEW.name, "btnCreate")});
    if (viewMgr().isOpen(SERVER_LIST_VIEW)) return act(TapNode{path(SERVER_LIST_VIEW.name, "btnEnterServer")});
    if (viewMgr().isOpen(REGISTER_VIEW)) return onRegisterWindow();
    _registerStep = 0;
    if (viewMgr().isOpen(LOGIN_VIEW)) return onLoginScreen();
    _formStep = 0;
    return std::nullopt;
}

std::optional<Command> LoginRoad::inTheRoom() {
    if (_leaveGuide || _shotFired || now() < _lastActionAt + ARRIVAL_QUIET_SECONDS) return std::nullopt;
    _shotFired = true;
    return act(TapPoint{FIRST_SHOT});
}

std::optional<Command> LoginRoad::onRegisterWindow() {
    // The server did not know the account and sent the player here; the login screen's form is typed again after.
    const std::string_view window = REGISTER_VIEW.name;
    _formStep = 0;
    switch (_registerStep++) {
        case 0: return act(Type{path(window, "txtAccountInput"), _account, true});
        case 1: return act(Type{path(window, "txtPwdInput"), _password, true});
        default: return act(TapNode{path(window, "btnRegister")});
    }
}

std::optional<Command> LoginRoad::onLoginScreen() {
    const std::string_view login = LOGIN_VIEW.name;
    if (!shown(login, "pnlLogin")) {
        _formStep = 0;
        if (!shown(login, "btnLogin")) return std::nullopt;
        return act(TapNode{path(login, "btnLogin")});
    }
    switch (_formStep++) {
        case 0: return act(Type{path(login, "txtAccountInput"), _account, true});
        case 1: return act(Type{path(login, "txtPwdInput"), _password, true});
        default: break;
    }
    // Start again after an answer that kept the player here: the first one of a new account registers it.
    if (_starts == MAX_STARTS)
        throw std::runtime_error(fmt::format("the login screen did not let {} in after {} starts", _account, _starts));
    ++_starts;
    return act(TapNode{path(login, "btnStart")});
}

}  // namespace ondavel
