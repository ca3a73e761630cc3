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
constexpr int noticeVersion = 1;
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
    board.push_back({{"title", "开发服说明"},
                     {"content",
                      "这是本地开发服务器: 账号与进度只保存在本次运行中, 关闭后全部清空。<br />"
                      "新角色赠送<font color=#ffd200>五百万金币</font>和<font color=#ffd200>一千张夺宝卡</font>, "
                      "尽情试玩每一个功能。"},
                     {"announceTime", "2026-01-01 10:00"},
                     {"type", normalNotice}});
    return {{"version", noticeVersion}, {"announce", std::move(board)}};
}

}  // namespace

void addNoticeMethods(WebMethods& methods, ServerState& state) {
    // No switch is set: every feature is on.
    methods.add("getSwitchStatus", [](const WebForm&) { return WebReply::ok(Json::object()); });
    methods.add("getNoticeInfo", [](const WebForm&) { return WebReply::ok(notices()); });
    methods.add("getCustomerCenter", [](const WebForm&) {
        return WebReply::ok({{"content",
                              "<font size=24 color=#ffe08a>客服中心</font><br />本地开发服务器没有值班的客服。<br />"
                              "遇到问题, 请查看服务器窗口里的日志。"},
                             {"qq", "800012345"}});
    });
    methods.add("getDownUrl", [&state](const WebForm&) {
        std::string url = state.webBase() + std::string(WebServer::downloadPath.substr(1));
        return WebReply::ok({{"flag", downloadLightRemind}, {"downloadUrl", std::move(url)}});
    });
}

}  // namespace ondavel
