// The web login: its forms, the answers it acts on, the registration of an unknown account, the server choice and
// the maintenance box, and what it remembers.
#include <tuple>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/views/component/alert_view.h"
#include "app/views/login/register_view_name.h"
#include "engine/io/preferences.h"
#include "lib/rich_text/html_label.h"
#include "login_fixture.h"
#include "proto/auth.pb.h"

namespace ondavel {
namespace {

using test::LoginTest;

std::string reply(int64_t code) {
    return nlohmann::json{{"errorCode", code}}.dump();
}

std::string boxText(AlertView& box) {
    std::string text;
    for (const auto& child : box.children())
        if (auto* label = dynamic_cast<HTMLLabel*>(child.get())) text += label->getString() + "|";
    return text;
}

}  // namespace

TEST_F(LoginTest, AnEmptyFieldShowsItsTipAndSendsNothing) {
    for (auto [account, pwd, tip] : {std::tuple{"", "Secr3tPw", "请输入账号"}, std::tuple{"alice", "", "请输入密码"}}) {
        login().authLogin(account, pwd);
        EXPECT_EQ(tips(), std::vector<std::string>{tip});
        EXPECT_EQ(app.viewMgr().requestCount(), 0);
        EXPECT_EQ(app.app().http().pendingCount(), 0U);
        frames(200);
    }
}

TEST_F(LoginTest, TheAccountLoginPostsItsFixedFormInOrder) {
    web.answer("login", {reply(7)});
    login().authLogin("alice", "a&b=c 1");
    EXPECT_EQ(app.viewMgr().requestCount(), 1);
    ASSERT_TRUE(pumpWeb());
    const auto forms = web.forms("login");
    ASSERT_EQ(forms.size(), 1U);
    EXPECT_EQ(forms[0].path, "/auth/api.php");
    EXPECT_EQ(forms[0].body, "method=login&pid=2&sign=0&channel_id=0&sid=1&accountName=alice&pwd=a%26b%3Dc%201");
    // An unknown code changes nothing but the spinner.
    EXPECT_EQ(app.viewMgr().requestCount(), 0);
    EXPECT_TRUE(tips().empty());
    EXPECT_FALSE(model().getAuthInfo());
}

TEST_F(LoginTest, EachRefusalShowsItsTipAndRemembersNothing) {
    struct Case {
        test::WebPeer::Answer answer;
        const char* tip;
        bool opensRegister;
    };
    const Case cases[] = {
        {{reply(1)}, "无效", false},
        {{reply(5)}, "API不支持", false},
        {{reply(13)}, "HTTP错误", false},
        {{reply(101)}, "账号已存在", false},
        {{reply(102)}, "账号不存在,请前往注册!", true},
        {{reply(103)}, "密码错误,如需找回请联系客服", false},
        {{reply(104)}, "账号长度请不小于六位", false},
        {{reply(105)}, "密码长度请不小于六位", false},
        {{R"({"errorCode":"1004"})"}, "密码错误,如需找回请联系客服", false},
        {{reply(0), 500}, "向服务器请求数据失败", false},
        {{"<html>busy</html>"}, "向服务器请求数据失败", false},
        {{R"({"errorCode":0,"data":"none"})"}, "向服务器请求数据失败", false},
    };
    for (const Case& c : cases) {
        web.answer("login", c.answer);
        login().authLogin("alice", "Secr3tPw");
        ASSERT_TRUE(pumpWeb());
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip}) << c.answer.body;
        EXPECT_EQ(app.viewMgr().isOpen(REGISTER_VIEW), c.opensRegister) << c.answer.body;
        EXPECT_EQ(app.viewMgr().requestCount(), 0);
        EXPECT_EQ(sessionCount(), 0U);
        EXPECT_FALSE(preferences().contains("pwd"));
        app.viewMgr().close(REGISTER_VIEW);
        frames(200);  // the tip goes
    }
}

TEST_F(LoginTest, AnUnknownAccountIsRegisteredOnceAndTheAnswerEndsTheAttempt) {
    web.answer("login", {reply(1003)});
    web.answer("register", {R"({"errorCode":0,"data":{"accountName":"alice"}})"});
    app.viewMgr().show(REGISTER_VIEW);
    login().authLogin("alice", "Secr3tPw");
    ASSERT_TRUE(pumpWeb());
    const auto registrations = web.forms("register");
    ASSERT_EQ(registrations.size(), 1U);
    EXPECT_EQ(registrations[0].body, "method=register&pid=2&sign=0&channel_id=0&sid=1&accountName=alice&pwd=Secr3tPw");
    EXPECT_EQ(tips(), std::vector<std::string>{"注册成功,快去捕鱼吧！"});
    EXPECT_FALSE(app.viewMgr().isOpen(REGISTER_VIEW));
    EXPECT_EQ(preferences().getString("account"), "alice");
    EXPECT_EQ(preferences().getString("pwd"), "Secr3tPw");
    EXPECT_EQ(sessionCount(), 0U);
    EXPECT_EQ(app.viewMgr().requestCount(), 0);

    // A registration that is answered the same way is not repeated.
    web.answer("register", {reply(1003)});
    login().authLogin("bob", "0therPw1");
    ASSERT_TRUE(pumpWeb());
    EXPECT_EQ(web.forms("register").size(), 2U);
    EXPECT_EQ(web.forms("login").size(), 2U);

    // One that offers servers goes on to the game server.
    web.answer("register", {loginReply(server(1, true))});
    login().authLogin("carol", "Thrd9pw");
    ASSERT_TRUE(pumpWeb());
    EXPECT_EQ(web.forms("register").size(), 3U);
    frames(1);
    ASSERT_EQ(sessionCount(), 1U);
    EXPECT_TRUE(session().isConnected());
    EXPECT_EQ(preferences().getString("account"), "carol");
}

TEST_F(LoginTest, AWechatLoginUsesTheCodeFormAndRemembersNothing) {
    app.app().global().LOGIN_MODE = LoginCtrl::MODE_WECHAT;
    web.answer("login", {loginReply(server(3, true), "wx_0042"), 206});
    login().authLogin("CODE-81", app.app().global().WECHAT_PASSWORD);
    ASSERT_TRUE(pumpWeb());
    const auto forms = web.forms("login");
    ASSERT_EQ(forms.size(), 1U);
    EXPECT_EQ(forms[0].body, "method=login&pid=1&gameQn=7zar&sign=0&channel_id=0&sid=1&code=CODE-81");
    frames(1);
    ASSERT_TRUE(session().isConnected());
    auto requests = sent();
    ASSERT_EQ(requests.size(), 2U);
    auth::LoginRequest sentLogin;
    ASSERT_TRUE(sentLogin.ParseFromArray(requests[1].body.data(), static_cast<int>(requests[1].body.size())));
    EXPECT_EQ(sentLogin.uid(), "wx_0042");
    EXPECT_EQ(web.forms("setLastServer").at(0)["accName"], "wx_0042");
    EXPECT_FALSE(preferences().contains("account"));
    EXPECT_FALSE(preferences().contains("pwd"));

    // Nor does it ever register: the placeholder password goes nowhere.
    web.answer("login", {reply(1003)});
    login().authLogin("CODE-82", app.app().global().WECHAT_PASSWORD);
    ASSERT_TRUE(pumpWeb());
    EXPECT_TRUE(web.forms("register").empty());
    EXPECT_FALSE(preferences().contains("pwd"));
}

TEST_F(LoginTest, ALoginWithoutServersShowsTheFailureTip) {
    for (const char* body : {R"({"errorCode":0,"data":{"accountName":"a","serverList":[]}})",
                             R"({"errorCode":0,"data":{"accountName":"a","token":"t"}})",
                             R"({"errorCode":0,"data":{"serverList":[{"sid":1,"name":"no address"}]}})"}) {
        web.answer("login", {body});
        login().authLogin("alice", "Secr3tPw");
        ASSERT_TRUE(pumpWeb());
        EXPECT_EQ(tips(), std::vector<std::string>{"向服务器请求数据失败"}) << body;
        EXPECT_EQ(sessionCount(), 0U);
        EXPECT_FALSE(preferences().contains("pwd"));
        frames(200);
    }
}

TEST_F(LoginTest, AServerInMaintenanceShowsItsOpeningTimeAndIsNotEntered) {
    // 06:05 UTC, which is 14:05 on the device's clock, eight hours east.
    constexpr int64_t opening = 1'767'225'600 + 6 * 3600 + 5 * 60;
    web.answer("login", {loginReply(server(1, false, opening))});
    login().authLogin("alice", "Secr3tPw");
    ASSERT_TRUE(pumpWeb());
    AlertView* open = nullptr;
    for (const auto& child : app.viewMgr().layer(ViewMgr::Layer::alert).children())
        if (auto* alert = dynamic_cast<AlertView*>(child.get())) open = alert;
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(boxText(*open), "服务器维护中,将于14:05开放|登录|");
    EXPECT_EQ(sessionCount(), 0U);
    EXPECT_FALSE(preferences().contains("pwd"));
    EXPECT_TRUE(web.forms("setLastServer").empty());
}

TEST_F(LoginTest, SeveralServersAreChosenFromTheListWhichStaysUntilAConnectionStands) {
    web.answer("login", {loginReply(server(1, false, 0) + "," + server(2, true))});
    login().authLogin("alice", "Secr3tPw");
    ASSERT_TRUE(pumpWeb());
    ASSERT_NE(serverList(), nullptr);
    const auto& servers = *model().getAuthInfo()->serverList;
    ASSERT_EQ(servers.size(), 2U);
    EXPECT_EQ(servers[0].name, "S1");
    EXPECT_EQ(servers[1].addr, "game2.test");
    EXPECT_EQ(sessionCount(), 0U);

    serverList()->params.onChoose(servers[0]);
    EXPECT_EQ(app.viewMgr().layer(ViewMgr::Layer::alert).childCount(), 1U);
    EXPECT_NE(serverList(), nullptr);
    EXPECT_FALSE(preferences().contains("pwd"));

    const ServerInfo chosen = servers[1];
    serverList()->params.onChoose(chosen);
    EXPECT_EQ(preferences().getString("pwd"), "Secr3tPw");
    wire().opens = false;
    frames(Session::connectPolls + 10);
    EXPECT_EQ(tips(), std::vector<std::string>{"无法连接服务器"});
    ASSERT_NE(serverList(), nullptr);
    EXPECT_EQ(app.viewMgr().requestCount(), 0);

    serverList()->params.onChoose(chosen);
    EXPECT_EQ(sessionCount(), 2U);
    frames(1);
    EXPECT_TRUE(session().isConnected());
    EXPECT_EQ(serverList(), nullptr);
    EXPECT_EQ(model().getServerId(), 2);
    EXPECT_EQ(model().getServerName(), "S2");
    ASSERT_TRUE(pumpWeb());
    const auto last = web.forms("setLastServer");
    ASSERT_EQ(last.size(), 2U);
    EXPECT_EQ(last[1]["sid"], "2");
    EXPECT_EQ(last[1]["accName"], "alice");
}

}  // namespace ondavel
