// What the client fetches around the login: the feature switches, the notice board, the customer-service text and
// the new-package state.
#include <nlohmann/json.hpp>

#include "devserver/server_state.h"
#include "devserver/web_features.h"
#include "devserver/web_methods.h"
#include "devserver/web_server.h"

namespace ondavel {
namespace {

using Json = nlohmann::json;

// The values of a notice's type.
constexpr int normalNotice = 1;
// The notice board's version: the client opens the board by itself when it has seen a lower one.
constexpr int noticeVersion = 2;
// "Light remind": the new-package prompt comes once per login and can be closed.
constexpr int downloadLightRemind = 5;

Json notices() {
    Json board = Json::array();
    board.push_back({{"title", "版本公告"},
                     {"content",
                      "<font size=24 color=#ffe08a>欢迎来到Ondavel!</font><br />四人同海, 炮火齐鸣。本次更新:<br />"
                      "1. 活动中心上线, 每日签到领金币;<br />2. 鱼群游动更加流畅;<br />3. 修正了若干显示问题。"},
                     {"announceTime", "2026-01-01 10:00"},
                     {"type", normalNotice}});
    board.push_back({{"title", "周末活动"},
                     {"content",
                      "<font size=24 color=#ffe08a>周末捕鱼大狂欢</font><br />"
                      "活动期间击中<font color=#ffd200>黄金鱼</font>, 有机会获得双倍金币。<br />"
                      "每天登录还能领取一次幸运转盘, 祝各位船长满载而归!"},
                     {"announceTime", "2026-01-02 09:00"},
                     {"type", normalNotice}});
    return {{"version", noticeVersion}, {"announce", std::move(board)}};
}

// The customer-service window's text, in the game's own voice; it names no contact.
std::string customerText() {
    return "<font size=24 color=#ffe08a>客服中心</font><br />"
           "亲爱的船长, 欢迎来到Ondavel! 游戏中遇到问题, 可以先看看这里:<br />"
           "　· 充值没有到账: 请记下时间和金额, 留言给客服;<br />"
           "　· 忘记密码: 在设置里绑定手机后, 找回更方便;<br />"
           "　· 活动与奖励: 以活动页面的说明为准。<br />"
           "　<br />"
           "<font color=#ffe08a>服务时间: 每天 9:00 - 22:00</font><br />"
           "我们会尽快回复, 祝您捕鱼愉快!";
}

}  // namespace

void addNoticeMethods(WebMethods& methods, ServerState& state) {
    // No switch is set: every feature is on.
    methods.add("getSwitchStatus", [](const WebForm&) { return WebReply::ok(Json::object()); });
    methods.add("getNoticeInfo", [](const WebForm&) { return WebReply::ok(notices()); });
    methods.add("getCustomerCenter",
                [](const WebForm&) { return WebReply::ok({{"content", customerText()}, {"qq", "800012345"}}); });
    methods.add("getDownUrl", [&state](const WebForm&) {
        std::string url = state.webBase() + std::string(WebServer::downloadPath.substr(1));
        return WebReply::ok({{"flag", downloadLightRemind}, {"downloadUrl", std::move(url)}});
    });
}

}  // namespace ondavel
