/*
 * Prepares the login windows for the gallery by filling the same preferences and login model that
 * the views read for themselves. The data has to be in place before a window is created; the
 * returned parameters carry only callbacks, or nothing.
 */
#include "app/views/login/login_samples.h"

#include <limits>
#include <tuple>

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/views/login/announcement_view.h"
#include "app/views/login/login_view.h"
#include "engine/io/preferences.h"

namespace ondavel {

// `LoginView::onNotices` opens the board for a version above the stored one, and no version that
// fits an int is above the largest int. A maintenance notice can still open it.
void loginViewSample(GalleryStage& stage) {
    // A player who has read every notice: the board does not open over the screen by itself.
    preferences().setInt(LoginView::ANNOUNCE, std::numeric_limits<int>::max());
    stage.tab<LoginView>("form", [](LoginView& view) { view.showForm(); });
}

ServerListViewParams serverListSample(GalleryStage&) {
    // Two servers are open and the third is not, so both states of `allowStatus` appear.
    std::vector<ServerInfo> servers;
    for (auto [sid, name, open] :
         {std::tuple{1, "碧海一区", true}, std::tuple{2, "珊瑚二区", true}, std::tuple{3, "深海三区", false}})
        servers.push_back({.sid = sid, .name = name, .addr = "127.0.0.1", .port = 1, .allowStatus = open});
    ctrls().get<LoginCtrl>().getModel().setAuthInfo({.accountName = "diver01", .serverList = servers});
    // Choosing a server does nothing here, so the sample starts no connection through this
    // callback.
    return {.onChoose = [](const ServerInfo&) {}};
}

AnnouncementViewParams announcementSample(GalleryStage& stage) {
    ctrls().get<LoginCtrl>().getModel().setNoticeInfo(
        {.version = 1,
         .announce = {{.title = "版本公告",
                       .content = "<font size=24 color=#ffe08a>欢迎来到Ondavel!</font><br />四人同海, 炮火齐鸣。"
                                  "本次更新:<br />1. 活动中心上线, 每日签到领金币;<br />2. 鱼群游动更加流畅。",
                       .announceTime = "2026-01-01 10:00",
                       .type = NoticeType::NORMAL},
                      {.title = "停服维护",
                       .content = "<font color=#ffe08a>今晚 23:00 起停服维护一小时。</font><br />"
                                  "维护期间无法登录, 请各位船长提前下线。",
                       .announceTime = "2026-01-02 18:00",
                       .type = NoticeType::MAINTAIN}}});
    // Tabs count from 0, so 1 is the second notice, the maintenance one.
    stage.tab<AnnouncementView>("maintenance", [](AnnouncementView& view) { view.selectTab(1); });
    return {};
}

}  // namespace ondavel
