// The login road by real taps against the local server: the login screen, the register window, the server list and
// the create-role popup, with the agreement check, the lower-cased account and the hand-over to the game flow.
#include <regex>

#include <gtest/gtest.h>

#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/sdk_ctrl.h"
#include "app/platform/stand_in_host.h"
#include "app/views/component/nickname_field.h"
#include "app/views/customer/customer_view_name.h"
#include "app/views/login/announcement_view_name.h"
#include "app/views/login/create_role_view.h"
#include "app/views/login/create_role_view_name.h"
#include "app/views/login/login_view.h"
#include "app/views/login/procotol_view_name.h"
#include "app/views/login/register_view_name.h"
#include "app/views/login/server_list_view.h"
#include "config/protocol_conf.h"
#include "devserver/roles.h"
#include "devserver/server_state.h"
#include "engine/core/base64.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/io/preferences.h"
#include "engine/ui/check_box.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/list_view.h"
#include "lib/http/form_fields.h"
#include "support/all_log_lines.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/files_holding.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// The application with the local server for its web API and game server, and nobody logged in.
class LoginScreens : public ServerTest {
protected:
    void SetUp() override {
        global().AUTH_URL = server.webBase() + "api.php";
        global().SHOP_URL = server.webBase() + "api.php";
        global().API_KEY = server.apiKey();
    }

    ViewMgr& views() { return fixture.viewMgr(); }
    ViewBase* view(std::string_view name) { return views().getViewByName(name); }
    bool isOpen(std::string_view name) { return views().isOpen(name); }
    Preferences& stored() { return preferences(); }

    LoginView& openLogin() { return static_cast<LoginView&>(views().show(LOGIN_VIEW)); }

    // The role the login handed over to the game flow, which keeps it in the role model; 0 before.
    static int32_t handedRole() { return ctrls().has<RoleCtrl>() ? ctrls().get<RoleCtrl>().getModel().getRoleId() : 0; }

    Shots shots;
};

TEST_F(LoginScreens, TheAgreementIsAcceptedAtEveryOpeningAndGuardsStart) {
    stored().setBool(LoginView::ACCEPT_PROTOCOL, false);
    LoginView* login = &openLogin();
    EXPECT_TRUE(part(*login, "imgAccept").visible());
    EXPECT_TRUE(stored().getBool(LoginView::ACCEPT_PROTOCOL));

    tapOn(part(*login, "btnprotocol"));
    EXPECT_FALSE(part(*login, "imgAccept").visible());
    EXPECT_FALSE(stored().getBool(LoginView::ACCEPT_PROTOCOL));
    tapOn(part(*login, "btnLogin"));
    EXPECT_TRUE(part(*login, "pnlLogin").visible());
    EXPECT_FALSE(part(*login, "btnLogin").visible());
    const size_t pending = fixture.app().http().pendingCount();
    tapOn(part(*login, "btnStart"));
    EXPECT_EQ(tips(), std::vector<std::string>{_T("PROTOCOL_NOTICE")});
    EXPECT_EQ(global().LOGIN_MODE, LoginCtrl::MODE_NONE);
    EXPECT_EQ(fixture.app().http().pendingCount(), pending);

    views().close(LOGIN_VIEW);
    run(0.1);
    login = &openLogin();
    EXPECT_TRUE(part(*login, "imgAccept").visible());
    EXPECT_TRUE(stored().getBool(LoginView::ACCEPT_PROTOCOL));
}

TEST_F(LoginScreens, ANewPlayerRegistersChoosesAServerAndCreatesARole) {
    LoginView& login = openLogin();
    // The first opening has seen no notices yet: the board opens by itself.
    ASSERT_TRUE(pumpUntil([&] { return isOpen(ANNOUNCEMENT_VIEW.name); }));
    EXPECT_TRUE(part(login, "btnAnnouncement").visible());
    tapOn(part(*view(ANNOUNCEMENT_VIEW.name), "btnClose"));
    EXPECT_TRUE(login.noticeChainEnded());
    shots.shoot("login_screen");

    tapOn(part(login, "btnLogin"));
    tapOn(part(login, "btnRegister"));
    ASSERT_TRUE(isOpen(REGISTER_VIEW.name));
    ViewBase& registration = *view(REGISTER_VIEW.name);
    typeInto(registration, "txtAccountInput", "Diver01");
    typeInto(registration, "txtPwdInput", "SeaBreeze9");
    shots.shoot("register", {262, 123, 500, 330});
    tapOn(part(registration, "btnRegister"));
    ASSERT_TRUE(pumpUntil([&] { return !isOpen(REGISTER_VIEW.name); }));
    EXPECT_EQ(stored().getString("account"), "diver01");

    // The account typed in capitals logs in as the registered one.
    typeInto(login, "txtAccountInput", "DIVER01");
    typeInto(login, "txtPwdInput", "SeaBreeze9");
    shots.shoot("login_form");
    tapOn(part(login, "btnStart"));
    ASSERT_TRUE(pumpUntil([&] { return isOpen(SERVER_LIST_VIEW.name); }));
    EXPECT_EQ(ctrls().get<LoginCtrl>().getModel().getAuthInfo()->accountName, "diver01");
    auto& list = static_cast<ServerListView&>(*view(SERVER_LIST_VIEW.name));
    const auto rows = part<ListView>(list, "listServer").items();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(list.chosen(), 0U);
    tapOn(*rows[1]);
    EXPECT_FALSE(part<CheckBox>(list, "chkServerItem").selected());
    tapOn(part(list, "btnEnterServer"));
    ASSERT_TRUE(pumpUntil([&] { return isOpen(CREATE_ROLE_VIEW.name); }, true));
    EXPECT_FALSE(isOpen(SERVER_LIST_VIEW.name));
    EXPECT_EQ(ctrls().get<LoginCtrl>().getModel().getServerId(), 2);

    auto& create = static_cast<CreateRoleView&>(*view(CREATE_ROLE_VIEW.name));
    tapOn(part(create, "btnLeft"));
    EXPECT_EQ(create.avatar(), 5);
    typeInto(create, CreateRoleView::NAME_BOX_NAME, "  海豚 ");
    EXPECT_EQ(create.nickname().accepted(), "海豚");
    tapOn(part(create, "btnCreate"));
    ASSERT_TRUE(pumpUntil([&] { return handedRole() != 0; }));
    EXPECT_FALSE(isOpen(CREATE_ROLE_VIEW.name));
    const RoleRecord* role = server.state().roles().find(handedRole());
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->nickname, "海豚");
    EXPECT_EQ(role->avatar, 5);
}

}  // namespace
}  // namespace ondavel::test

namespace ondavel::test {
namespace {

// The notice board opens by itself for a newer set of notices or a maintenance notice, and the set's version is
// kept either way.
TEST_F(LoginScreens, TheBoardOpensForNewerNoticesOrMaintenance) {
    struct Case {
        int stored;
        int64_t version;
        int type;
        bool opens;
    };
    for (const Case& c : {Case{3, 3, NoticeType::NORMAL, false}, Case{3, 4, NoticeType::NORMAL, true},
                          Case{3, 3, NoticeType::MAINTAIN, true}, Case{3, 2, NoticeType::NORMAL, false}}) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", version " << c.version << ", type " << c.type);
        stored().setInt(LoginView::ANNOUNCE, c.stored);
        LoginView& login = openLogin();
        ctrls().get<LoginCtrl>().getModel().setNoticeInfo(
            {.version = c.version, .announce = {{.title = "公告", .content = "内容", .type = c.type}}});
        EXPECT_EQ(isOpen(ANNOUNCEMENT_VIEW.name), c.opens);
        EXPECT_EQ(login.noticeChainEnded(), !c.opens);
        EXPECT_EQ(stored().getInt(LoginView::ANNOUNCE), c.version);
        // Leaving the login screen takes the board with it.
        views().close(LOGIN_VIEW);
        EXPECT_FALSE(isOpen(ANNOUNCEMENT_VIEW.name));
        run(0.1);
    }
}

TEST_F(LoginScreens, TheAnnounceSwitchHidesTheNoticeButtonAndFetchesNoNotices) {
    for (bool hidden : {true, false}) {
        LoginView& login = openLogin();
        FuncStatus switches;
        if (hidden) switches.set(std::string(FuncStatus::ANNOUNCE.name), true);
        const size_t pending = fixture.app().http().pendingCount();
        ctrls().get<LoginCtrl>().getModel().setFuncStatus(switches);
        EXPECT_EQ(part(login, "btnAnnouncement").visible(), !hidden);
        EXPECT_EQ(fixture.app().http().pendingCount(), hidden ? pending : pending + 1);
        EXPECT_EQ(login.noticeChainEnded(), hidden);
        views().close(LOGIN_VIEW);
        run(0.1);
    }
}

// The agreement ships with the client; the notices and the customer-service text come from the local server. None
// names a contact: no long number, no address, no mail.
TEST_F(LoginScreens, TheAgreementNoticesAndCustomerTextNameNoContact) {
    LoginCtrl& ctrl = ctrls().get<LoginCtrl>();
    ctrl.getNoticeInfo();
    ctrl.getCustomerCenter();
    ASSERT_TRUE(pumpUntil([&] { return ctrl.getModel().getNoticeInfo() && ctrl.getModel().getCustomerData(); }));
    std::vector<std::string> texts{_C<ProtocolConf>().find(std::string(ProtocolConf::PROTOCOL))->content,
                                   ctrl.getModel().getCustomerData()->content};
    for (const Notice& notice : ctrl.getModel().getNoticeInfo()->announce) texts.push_back(notice.content);
    const std::regex contact("[0-9]{5,}|https?:|www\\.|@");
    for (const std::string& text : texts) EXPECT_FALSE(std::regex_search(text, contact)) << text;
    for (const char* section : {"一、", "二、", "三、", "四、", "Dabrik"})
        EXPECT_NE(texts.front().find(section), std::string::npos) << section;

    views().show(CUSTOMER_VIEW);
    run(0.3);
    shots.shoot("customer", {100, 50, 824, 476});
    views().close(CUSTOMER_VIEW);
    views().show(ANNOUNCEMENT_VIEW);
    run(0.3);
    shots.shoot("announcement_server", {100, 40, 824, 496});
}

TEST_F(LoginScreens, TheAgreementLinkAndTheNoticeButtonOpenTheirWindows) {
    LoginView& login = openLogin();
    ASSERT_TRUE(pumpUntil([&] { return part(login, "btnAnnouncement").visible(); }));
    views().close(ANNOUNCEMENT_VIEW);
    run(0.1);
    tapOn(part(login, "btnAnnouncement"));
    EXPECT_TRUE(isOpen(ANNOUNCEMENT_VIEW.name));
    tap({6, 6});
    run(0.1);
    EXPECT_FALSE(isOpen(ANNOUNCEMENT_VIEW.name));
    tapOn(part(login, "btnProtocol"));
    EXPECT_TRUE(isOpen(PROTOCOL_VIEW.name));
    tapOn(part(*view(PROTOCOL_VIEW.name), "btnClose"));
    EXPECT_FALSE(isOpen(PROTOCOL_VIEW.name));
}

// The WeChat button, which this screen keeps hidden, asks the host for a code and logs in with it.
TEST_F(LoginScreens, TheWechatButtonLogsInWithTheHostsCode) {
    engine().setHost(std::make_unique<StandInHost>());
    engine().setPlatform(Platform::android);
    // What a channel build's settings give; the package leaves it empty.
    global().WECHAT_PASSWORD = "wechat-placeholder";
    LoginView& login = openLogin();
    Node& wechat = part(login, "btnWechat");
    EXPECT_FALSE(wechat.visible());
    wechat.setVisible(true);
    tapOn(wechat);
    ASSERT_TRUE(pumpUntil([&] { return isOpen(SERVER_LIST_VIEW.name); }));
    EXPECT_EQ(global().LOGIN_MODE, LoginCtrl::MODE_WECHAT);
    EXPECT_NE(ctrls().get<LoginCtrl>().getModel().getAuthInfo()->accountName.find(StandInHost::WECHAT_CODE),
              std::string::npos);
    engine().setHost(nullptr);
}

// A password typed into the screens, through the registration on the way, the login, the server and a new role,
// is in no file of the writable folder and in no line logged (the local server's included): neither as typed, nor
// percent-encoded as the forms carry it, nor in base64.
TEST_F(LoginScreens, ThePasswordTypedIsInNoFileAndNoLogLine) {
    AllLogLines log;
    const std::string password = "tide&pearl/7+=";
    const std::string percent = FormFields{{"p", password}}.encode().substr(2);
    const std::string base64 = base64Encode(ByteView(password));
    ASSERT_NE(percent, password);

    LoginView& login = openLogin();
    ASSERT_TRUE(pumpUntil([&] { return isOpen(ANNOUNCEMENT_VIEW.name); }));
    tapOn(part(*view(ANNOUNCEMENT_VIEW.name), "btnClose"));
    tapOn(part(login, "btnLogin"));
    typeInto(login, "txtAccountInput", "keeper7");
    typeInto(login, "txtPwdInput", password);
    // The first Start registers the new account.
    tapOn(part(login, "btnStart"));
    ASSERT_TRUE(pumpUntil([&] { return stored().contains("pwd"); }, true));
    tapOn(part(login, "btnStart"));
    ASSERT_TRUE(pumpUntil([&] { return isOpen(SERVER_LIST_VIEW.name); }, true));
    tapOn(part(*view(SERVER_LIST_VIEW.name), "btnEnterServer"));
    ASSERT_TRUE(pumpUntil([&] { return isOpen(CREATE_ROLE_VIEW.name); }, true));
    tapOn(part(*view(CREATE_ROLE_VIEW.name), "btnCreate"));
    ASSERT_TRUE(pumpUntil([&] { return handedRole() != 0; }));
    ASSERT_TRUE(stored().flush());
    // Remembered all the same, sealed.
    EXPECT_EQ(stored().getString("pwd"), password);

    const auto& folder = fixture.engine().files().writablePath();
    for (const std::string& form : {password, percent, base64}) {
        EXPECT_EQ(log.mentioning(form), "") << form;
        EXPECT_TRUE(filesHolding(folder, form).empty()) << form;
    }
}

// On the android profile, a channel login that the stand-in host reports as its SDK would logs in on the local
// server's web API as the channel's user, who reaches a role of its own; nothing is remembered.
TEST_F(LoginScreens, AChannelLoginOnAndroidReachesARoleOfTheChannelsUser) {
    engine().setPlatform(Platform::android);
    engine().setHost(std::make_unique<StandInHost>());
    openLogin();
    ctrls().get<SdkCtrl>().login(std::string("WX"));
    ASSERT_TRUE(pumpUntil([&] { return isOpen(SERVER_LIST_VIEW.name); }, true));
    tapOn(part(*view(SERVER_LIST_VIEW.name), "btnEnterServer"));
    ASSERT_TRUE(pumpUntil([&] { return isOpen(CREATE_ROLE_VIEW.name); }, true));
    tapOn(part(*view(CREATE_ROLE_VIEW.name), "btnCreate"));
    ASSERT_TRUE(pumpUntil([&] { return handedRole() != 0; }, true));
    const RoleRecord* role = server.state().roles().find(handedRole());
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->account, "ch_10001");
    EXPECT_FALSE(stored().contains("account"));
    EXPECT_FALSE(stored().contains("pwd"));
    engine().setHost(nullptr);
}

TEST_F(LoginScreens, LeavingTheLoginScreenClosesTheRegisterWindow) {
    LoginView& login = openLogin();
    tapOn(part(login, "btnLogin"));
    tapOn(part(login, "btnRegister"));
    ASSERT_TRUE(isOpen(REGISTER_VIEW.name));
    views().close(LOGIN_VIEW);
    EXPECT_FALSE(isOpen(REGISTER_VIEW.name));
}

}  // namespace
}  // namespace ondavel::test
