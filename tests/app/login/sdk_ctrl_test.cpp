// The native bridge over the stand-in host: the optional-method list, the host events it hears, sharing, the exit
// box, the iOS variant's named arguments, and a host that is not there.
#include "app/ctrls/sdk_ctrl.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/ctrls/sdk_bridge.h"
#include "app/ctrls/sdk_ios_ctrl.h"
#include "app/platform/stand_in_host.h"
#include "app/views/component/alert_view.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "login_fixture.h"
#include "proto/auth.pb.h"
#include "support/captured_log.h"
#include "support/paths.h"

namespace ondavel {
namespace {

// A phone with the stand-in host, whose list of optional methods is `methods` (no file when null).
class SdkCtrlTest : public test::LoginTest {
protected:
    // The platform and the host must be set before the first sdk() call, since the controller is
    // made on demand and its variant depends on the platform. The raw pointer is taken before
    // ownership passes to the engine. The list folder goes to the front of the search path so that
    // a list written there is found before one of the same name elsewhere.
    explicit SdkCtrlTest(Platform platform = Platform::android) {
        app.engine().setPlatform(platform);
        auto own = std::make_unique<StandInHost>();
        host = own.get();
        app.engine().setHost(std::move(own));
        app.engine().files().addSearchPath(listFolder, FileSystem::Place::front);
    }
    // Call it before the first sdk(), or reset the controllers afterwards, for a bridge that
    // exists has its list already. The stream is a temporary, so the file is closed and complete
    // when the statement ends.
    void declare(const char* methods) { std::ofstream(listFolder / HostMethods::FILE) << methods; }
    SdkCtrl& sdk() { return ctrls().get<SdkCtrl>(); }

    std::filesystem::path listFolder = test::scratchDir();
    // Not owned: the engine holds the host, and the pointer is good for as long as it does.
    StandInHost* host = nullptr;
};

class SdkIOSCtrlTest : public SdkCtrlTest {
protected:
    SdkIOSCtrlTest() : SdkCtrlTest(Platform::ios) {}
};

// A missing button gives an empty title, so the comparison fails instead of the test crashing.
std::string titleOf(Node* button) {
    return button ? button->child<Text>("txtTitle")->text() : "";
}

}  // namespace

TEST_F(SdkCtrlTest, OnlyTheListedOptionalMethodsAreAskedOfTheHost) {
    declare(R"(["getAppName"])");
    EXPECT_EQ(sdk().getAppName(), "Ondavel");
    EXPECT_EQ(host->count("getAppName"), 1);
    // The method is not in the list, so the getter falls back to 0 and the host's call count stays
    // at zero. The token getter falls back to no value, and startPush does nothing.
    EXPECT_EQ(sdk().getVersionCode(), 0);
    EXPECT_EQ(host->count("getVersionCode"), 0);
    EXPECT_EQ(sdk().getDeviceToken(), std::nullopt);
    sdk().startPush();
    EXPECT_EQ(host->count("startPush"), 0);
    // Every host event has its callback.
    for (int64_t type = 1; type <= 8; ++type) EXPECT_TRUE(host->hasCallback(type)) << type;

    // A list that is no JSON array lists nothing.
    test::CapturedLog log;
    // Valid JSON, but an object instead of an array. The reset is needed for a new bridge to read
    // it; then even getAppName, which worked above, gives an empty string, and the log names the
    // list file.
    declare(R"({"getAppName":true})");
    ctrls().reset();
    EXPECT_EQ(sdk().getAppName(), "");
    EXPECT_TRUE(log.contains(std::string(HostMethods::FILE)));
}

// One callback slot serves both kinds of share. The second share replaces the first callback, the
// first report to arrive uses up the slot, and later reports find it empty.
TEST_F(SdkCtrlTest, OnlyTheLatestShareCallbackRunsAndOnce) {
    declare(R"(["shareToWechat","shareToFriend"])");
    int first = 0;
    int second = 0;
    Lifetime owner;
    sdk().shareToWechat("https://s.test/1", "one", owner, [&] { ++first; });
    sdk().shareToFriend("https://s.test/2", "two", owner, [&] { ++second; });
    frames(1);  // the host reports both shares
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // A further report with no share waiting must change nothing.
    host->report(StandInHost::SHARE_EVENT, std::nullopt);
    frames(1);
    EXPECT_EQ(second, 1);
    const HostCall* call = host->last("shareToFriend");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.size(), 2U);
    EXPECT_EQ(std::get<std::string>(call->args[0]), "https://s.test/2");
}

TEST_F(SdkCtrlTest, AClosedChannelTipsBeforeTheListIsLookedAt) {
    declare(R"(["shareToWechat"])");
    // On channel 38 the share is refused with a tip although the method is listed, so the channel
    // is checked first and the host is never asked to share.
    host->answer("getCurrChannel", int64_t{38});
    Lifetime owner;
    sdk().shareToWechat("u", "c", owner, [] {});
    EXPECT_EQ(tips(), std::vector<std::string>{"功能暂未开放, 敬请期待!"});
    EXPECT_EQ(host->count("shareToWechat"), 0);

    host->answer("getCurrChannel", int64_t{1});
    // On an open channel an unlisted method does nothing and says nothing: the alert layer still
    // holds just the one tip from before.
    sdk().shareToFriend("u", "c", owner, [] {});
    EXPECT_EQ(host->count("shareToFriend"), 0);
    EXPECT_EQ(app.viewMgr().layer(ViewMgr::Layer::alert).childCount(), 1U);
}

TEST_F(SdkCtrlTest, AChannelWithoutItsOwnExitOpensOneExitBox) {
    sdk().exit();
    frames(1);  // the host answers with its default-exit event
    // A second request while the box is open must not stack another on top of it.
    sdk().defaultExit();
    AlertView* exitBox = box(SdkCtrl::EXIT_BOX_NAME);
    ASSERT_NE(exitBox, nullptr);
    EXPECT_EQ(app.viewMgr().layer(ViewMgr::Layer::alert).childCount(), 1U);
    // The titles are swapped against the button names: btnOk reads "cancel" and btnCancel reads
    // "exit". Pressing btnCancel is therefore what ends the game.
    EXPECT_EQ(titleOf(ViewBase::seekChild(exitBox, "btnOk")), "取消");
    EXPECT_EQ(titleOf(ViewBase::seekChild(exitBox, "btnCancel")), "退出");
    press(*exitBox, "btnCancel");
    EXPECT_EQ(box(SdkCtrl::EXIT_BOX_NAME), nullptr);
    // The press closes the box at once but only schedules the end, so quitting is still false
    // until a frame has passed.
    EXPECT_FALSE(app.engine().quitting());
    frames(1);  // the game ends on the next frame
    EXPECT_TRUE(app.engine().quitting());
}

TEST_F(SdkCtrlTest, AChannelLoginGoesThroughTheWebLoginToTheGameServer) {
    // The web reply names the account "ch_10001", while the host reports user 10001. The game
    // server must get the name from the web reply.
    web.answer("login", {loginReply(server(1, true), "ch_10001")});
    sdk().login(std::string("WX"));
    EXPECT_EQ(std::get<std::string>(host->last("login")->args.at(0)), "WX");
    frames(1);  // the host reports the login
    ASSERT_TRUE(pumpWeb());
    const auto forms = web.forms("login");
    ASSERT_EQ(forms.size(), 1U);
    const auto& form = forms[0];
    EXPECT_EQ(form.path, "/auth/api.php");
    EXPECT_EQ(form["userID"], "10001");
    EXPECT_EQ(form["sdkUserID"], "stand-in-user");
    EXPECT_EQ(form["token"], "stand-in-channel-token");
    EXPECT_EQ(form["channelID"], std::to_string(StandInHost::CHANNEL));
    EXPECT_EQ(form["appID"], std::to_string(StandInHost::APP_ID));
    EXPECT_EQ(form["url"], web.authUrl());
    for (const char* field : {"imeiOrIdfa", "mac", "pid", "sign", "channelId"}) EXPECT_TRUE(form.has(field)) << field;
    ASSERT_TRUE(model().getZemboUserData());
    EXPECT_TRUE(model().getZemboUserData()->bound);

    frames(1);
    ASSERT_TRUE(session().isConnected());
    // The server time request comes first and the login second, hence the index 1 below.
    auto requests = sent();
    ASSERT_EQ(requests.size(), 2U);
    auth::LoginRequest sentLogin;
    ASSERT_TRUE(sentLogin.ParseFromArray(requests[1].body.data(), static_cast<int>(requests[1].body.size())));
    EXPECT_EQ(sentLogin.uid(), "ch_10001");
    // A channel login leaves no remembered account behind, unlike a login by account and password.
    EXPECT_FALSE(preferences().contains("account"));
}

// For this product a user lookup goes between the host's report and the web login. Its reply gives
// the openId, and the host's login values are kept in the same record as sdkParams.
TEST_F(SdkCtrlTest, TheAccountSystemsProductLooksUpItsUserFirst) {
    app.app().global().PID = LoginCtrl::ZEMBO_PID;
    app.app().global().USE_SDK = true;
    web.answer("getZemboUserId", {R"({"errorCode":0,"data":{"openId":"open-7"}})"});
    sdk().login();
    frames(1);
    // Waits for both the login and the funnel post, since the checks below read one form of each.
    ASSERT_TRUE(
        pumpUntil([this] { return web.forms("login").size() == 1 && web.forms("accountStepLog").size() == 1; }));
    EXPECT_EQ(web.forms("getZemboUserId").at(0)["uid"], "10001");
    EXPECT_EQ(web.forms("accountStepLog").at(0)["flag"], "enterZemboLogin");
    const auto& record = model().getZemboUserData();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->openId, "open-7");
    EXPECT_EQ(record->sdkParams->userID, "10001");
    // Without an account-system id the login goes on, unbound.
    EXPECT_FALSE(model().isBindZemboUser());
}

TEST_F(SdkCtrlTest, AFailedChannelLoginNeverReachesTheLogin) {
    // Success must be the JSON value true: false, a missing field, the string "true", an array and
    // text that is no JSON are all turned away. The host reporting no result at all is tried after
    // the loop.
    for (const char* result :
         {R"({"isSuc":false,"userID":"1"})", R"({"userID":"1"})", R"({"isSuc":"true"})", "[1]", "not json"}) {
        host->setLoginResult(result);
        sdk().login();
        frames(1);
    }
    host->setLoginResult(std::nullopt);
    sdk().login();
    frames(1);
    // With nothing pending, the zero count below cannot be just a request that has yet to arrive.
    EXPECT_EQ(app.app().http().pendingCount(), 0U);
    EXPECT_EQ(web.count(), 0U);
}

TEST_F(SdkCtrlTest, AChannelLogoutEndsTheLoginAndTheBridgeThatHeardIt) {
    loginToRole(123);
    ASSERT_EQ(test::handedRole(), 123);
    // The reference outlives the session because the fixture keeps a shared pointer to each wire,
    // so its state can be read after everything else has gone.
    test::Wire& connection = wire();
    sdk().logout();
    // Asking for the logout drops nothing yet; the controllers go when the host reports it.
    EXPECT_TRUE(ctrls().has<SdkCtrl>());
    frames(1);  // the host reports the logout, and the game flow leaves the room from inside that report
    EXPECT_FALSE(ctrls().has<SdkCtrl>());
    EXPECT_FALSE(ctrls().has<LoginCtrl>());
    EXPECT_EQ(connection.state, Connection::State::closed);
    // Further frames give a late disconnect notice the chance to show, and none may: this end was
    // wanted.
    frames(2);
    EXPECT_EQ(box("disconnected"), nullptr);
    EXPECT_NE(app.root().child(GameCtrl::MASK_NAME), nullptr);
}

TEST_F(SdkCtrlTest, ADroppedBridgeHearsNothingAndItsSuccessorRegistersAgain) {
    Lifetime owner;
    int shared = 0;
    declare(R"(["shareToWechat"])");
    sdk().shareToWechat("u", "c", owner, [&] { ++shared; });
    // Dropped between the share and its report. The owner is still alive, so it is the end of the
    // bridge that keeps the callback from running.
    ctrls().reset();
    frames(1);
    EXPECT_EQ(shared, 0);
    EXPECT_FALSE(host->hasCallback(StandInHost::LOGOUT_EVENT));
    // The call alone matters: it builds a new bridge, which registers its callbacks with the same
    // host.
    sdk();
    EXPECT_TRUE(host->hasCallback(StandInHost::LOGOUT_EVENT));
}

TEST_F(SdkIOSCtrlTest, NamesItsArgumentsAndRegistersNothing) {
    declare(R"(["getAppName","addTags"])");
    // The platform alone picks the variant: the same lookup as in the Android tests returns the
    // iOS class.
    EXPECT_NE(dynamic_cast<SdkIOSCtrl*>(&sdk()), nullptr);
    EXPECT_EQ(host->count("setCallback"), 0);
    EXPECT_EQ(sdk().getLogicChannel(), std::nullopt);
    EXPECT_EQ(host->count("getLogicChannel"), 0);
    // Its list is never read: listed methods do nothing, the getters ask the host all the same.
    sdk().addTags({"vip"});
    EXPECT_EQ(host->count("addTags"), 0);
    EXPECT_EQ(sdk().getVersionCode(), StandInHost::VERSION_CODE);

    // The price goes in as 600 and reaches the host as 6.0, a hundredth of it. All values travel
    // as named arguments, so the positional list and the signature stay empty.
    sdk().pay({.productId = "gold_6", .price = 600, .buyNum = 1});
    const HostCall* pay = host->last("pay");
    ASSERT_NE(pay, nullptr);
    EXPECT_TRUE(pay->args.empty());
    EXPECT_TRUE(pay->signature.empty());
    // Starts at zero so that a missing "price" argument fails the check below.
    double price = 0;
    for (const auto& [name, value] : pay->named)
        if (name == "price") price = std::get<double>(value);
    EXPECT_DOUBLE_EQ(price, 6.0);
}

TEST_F(SdkIOSCtrlTest, IgnoresAFailedChannelLoginAsWell) {
    // Called directly, since this variant registers no callback through which the host could
    // report.
    sdk().onLogin(R"({"isSuc":false,"userID":"1"})");
    sdk().onLogin(R"({"userID":"1"})");
    ASSERT_TRUE(pumpWeb());
    EXPECT_EQ(web.count(), 0U);
    sdk().onLogin(R"({"isSuc":true,"userID":"2"})");
    ASSERT_TRUE(pumpUntil([this] { return web.count() == 1; }));
    const auto form = web.forms("login").at(0);
    EXPECT_EQ(form["userID"], "2");
    EXPECT_EQ(form["channelID"], std::to_string(StandInHost::CHANNEL));
    EXPECT_FALSE(form.has("appID"));
}

TEST(SdkCtrlWithoutHost, EveryCallFailsOnTheDesktop) {
    test::AppFixture app;
    test::CapturedLog log;
    SdkCtrl& sdk = ctrls().get<SdkCtrl>();
    // Without a host the getters return no value and log the name of the method, rather than
    // ending the program.
    EXPECT_EQ(sdk.getCurrChannel(), std::nullopt);
    EXPECT_EQ(sdk.getAppID(), std::nullopt);
    EXPECT_TRUE(log.contains("getCurrChannel"));
    // Start-up keeps the settings' values then.
    EXPECT_EQ(app.app().sdkBridge()->getCurrChannel(), app.app().global().PID);
}

}  // namespace ondavel
