// The whole login road against the local server, in this process on the manual clock, over real loopback sockets.

#include <gtest/gtest.h>

#include "app/views/component/alert_view.h"
#include "app/views/component/notify_layer.h"
#include "app/views/component/tip.h"
#include "app/views/login/create_role_view_name.h"
#include "app/views/login/register_view_name.h"
#include "devserver/dev_server.h"
#include "engine/io/file_system.h"
#include "lib/rich_text/html_label.h"
#include "login_fixture.h"
#include "support/paths.h"
#include "support/real_wait.h"

namespace ondavel {
namespace {

class DevServerLoginTest : public ::testing::Test {
protected:
    DevServerLoginTest() {
        app.engine().files().setWritablePath(test::scratchDir());
        server.start();
        Global& settings = app.app().global();
        settings.AUTH_URL = server.webBase() + "api.php";
        settings.SHOP_URL = server.webBase() + "api.php";
        settings.API_KEY = server.apiKey();
        settings.LOGIN_MODE = LoginCtrl::MODE_ACCOUNT;
        settings.WECHAT_PASSWORD = "wxplacehold123";
        app.app().views().substitute<test::StubView>(REGISTER_VIEW);
        app.app().views().substitute<test::StubView>(CREATE_ROLE_VIEW);
        app.app().views().substitute<test::ServerListStub>(SERVER_LIST_VIEW);
    }

    LoginCtrl& login() { return ctrls().get<LoginCtrl>(); }
    // Frames of at most a session's poll period, the server answering between them, until `done` holds. Game time
    // goes no faster than the wall clock: the web answers come from the local server's own thread, and a manual
    // clock that raced ahead of it would run out the client's time limits on a busy machine.
    bool playUntil(const std::function<bool()>& done) {
        server.poll();
        return test::waitPaced(done, Session::pollInterval, [this](double dt) {
            app.clock()->advance(dt);
            app.engine().step(dt);
            server.poll();
        });
    }
    bool idle() { return app.viewMgr().requestCount() == 0 && app.app().http().pendingCount() == 0; }
    test::ServerListStub* serverList() {
        return dynamic_cast<test::ServerListStub*>(app.viewMgr().getViewByName(SERVER_LIST_VIEW));
    }

    test::AppFixture app;
    DevServer server{{.settingsFile = test::scratchDir() / "global.json", .resourceDir = RESOURCE_DIR}, *app.clock()};
};

}  // namespace

TEST_F(DevServerLoginTest, ANewPlayerRegistersChoosesAServerAndCreatesARole) {
    login().authLogin("ann", "secret1");
    ASSERT_TRUE(playUntil([&] { return preferences().contains("pwd") && idle(); }));
    EXPECT_EQ(preferences().getString("account"), "ann");
    EXPECT_EQ(test::handedRole(), 0);

    login().authLogin("ann", "secret1");
    ASSERT_TRUE(playUntil([&] { return serverList() != nullptr; }));
    const auto servers = *login().getModel().getAuthInfo()->serverList;
    ASSERT_EQ(servers.size(), 2U);
    serverList()->params.onChoose(servers[1]);
    ASSERT_TRUE(playUntil([&] { return app.viewMgr().isOpen(CREATE_ROLE_VIEW); }));
    EXPECT_EQ(serverList(), nullptr);
    EXPECT_EQ(login().getModel().getServerName(), servers[1].name);

    login().createRole({.nickname = "ANN1234", .avatar = 2});
    ASSERT_TRUE(playUntil([&] { return test::handedRole() != 0; }));
    const int32_t roleId = test::handedRole();
    EXPECT_GT(roleId, 0);
    EXPECT_TRUE(login().getModel().isNewRole());
    EXPECT_FALSE(app.viewMgr().isOpen(CREATE_ROLE_VIEW));
    // Both clocks are the same one: the offset is what the server's whole seconds leave.
    ASSERT_TRUE(playUntil([&] { return login().getModel().getDiffTimeToServer().has_value(); }));
    EXPECT_GE(*login().getModel().getDiffTimeToServer(), 0);
    EXPECT_LT(*login().getModel().getDiffTimeToServer(), 1);

    // The next login finds the role.
    ctrls().reset();
    login().authLogin("ann", "secret1");
    ASSERT_TRUE(playUntil([&] { return serverList() != nullptr; }));
    serverList()->params.onChoose(servers[0]);
    ASSERT_TRUE(playUntil([&] { return test::handedRole() != 0; }));
    EXPECT_EQ(test::handedRole(), roleId);
    EXPECT_FALSE(login().getModel().isNewRole());
}

TEST_F(DevServerLoginTest, AWrongPasswordShowsItsTip) {
    login().authLogin("bob", "right-one");  // registers bob
    ASSERT_TRUE(playUntil([&] { return preferences().contains("pwd") && idle(); }));
    login().authLogin("bob", "wrong-one");
    // It comes after the registration's, which is still on screen.
    ASSERT_TRUE(playUntil([&] {
        for (const auto& child : app.viewMgr().notifyLayer().children())
            if (auto* tip = dynamic_cast<Tip*>(child.get());
                tip && tip->label().getString() == "密码错误,如需找回请联系客服")
                return true;
        return false;
    }));
    EXPECT_TRUE(idle());
    EXPECT_EQ(serverList(), nullptr);
}

TEST_F(DevServerLoginTest, AStoppedServerRaisesTheDisconnectBox) {
    app.app().global().LOGIN_MODE = LoginCtrl::MODE_WECHAT;
    login().authLogin("CODE7", app.app().global().WECHAT_PASSWORD);
    ASSERT_TRUE(playUntil([&] { return serverList() != nullptr; }));
    serverList()->params.onChoose(login().getModel().getAuthInfo()->serverList->front());
    ASSERT_TRUE(playUntil([&] { return app.viewMgr().isOpen(CREATE_ROLE_VIEW); }));
    EXPECT_EQ(login().getModel().getAuthInfo()->accountName, "wx_CODE7");

    server.stop();
    ASSERT_TRUE(playUntil([&] { return app.viewMgr().getViewByName("disconnected") != nullptr; }));
    EXPECT_FALSE(preferences().contains("pwd"));
}

}  // namespace ondavel
