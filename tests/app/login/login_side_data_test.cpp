// The side data that the login fetches into its model, and the funnel posts of channel builds.
#include <gtest/gtest.h>

#include "app/platform/stand_in_host.h"
#include "app/utils/device_info.h"
#include "engine/core/crypto.h"
#include "engine/engine.h"
#include "login_fixture.h"

namespace ondavel {
namespace {

using test::LoginTest;

}  // namespace

TEST_F(LoginTest, SideDataRepliesFillTheModel) {
    int switches = 0;
    int notices = 0;
    model().addEventListener(LoginModel::EVENT_GET_SWITCH_SUC, model().lifetime(), [&] { ++switches; });
    model().addEventListener(LoginModel::EVENT_NOTICE_INFO, model().lifetime(), [&] { ++notices; });
    web.answer("getSwitchStatus", {R"({"errorCode":0,"data":{"marquee":true,"appstore":1,"box":false}})"});
    // The version comes as a string and is read as the number 4. The bare 7 in the list is no
    // announcement and is dropped, which leaves one entry.
    web.answer("getNoticeInfo",
               {R"({"errorCode":0,"data":{"version":"4","announce":[{"title":"t","content":"c","type":2},7]}})"});
    // Here the conversion goes the other way: qq arrives as a number and is kept as text.
    web.answer("getCustomerCenter", {R"({"errorCode":0,"data":{"content":"<b>hi</b>","qq":12345}})"});
    web.answer("getDownUrl", {R"({"errorCode":0,"data":{"flag":5,"downloadUrl":"https://pkg.test/a.apk"}})"});
    login().getSwitchStatus();
    login().getNoticeInfo();
    login().getCustomerCenter();
    login().getDownUrl();
    // Checked before the replies are pumped, while the four requests are still under way;
    // afterwards a count of zero would prove nothing.
    EXPECT_EQ(app.viewMgr().requestCount(), 0);  // none of them shows the spinner
    ASSERT_TRUE(pumpWeb());

    // Without the channel SDK the version code goes out as "0", and the appId field is left out
    // rather than sent empty.
    EXPECT_EQ(web.forms("getSwitchStatus").at(0)["versionCode"], "0");
    EXPECT_FALSE(web.forms("getSwitchStatus").at(0).has("appId"));
    EXPECT_EQ(web.forms("getSwitchStatus").at(0).path, "/shop/api.php");
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(model().getFuncStatus().isOn(FuncStatus::MARQUEE));
    EXPECT_FALSE(model().isAppStore());
    EXPECT_FALSE(model().getFuncStatus().isOn(FuncStatus::BOX));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(model().getNoticeInfo()->version, 4);
    EXPECT_EQ(model().getNoticeInfo()->announce.size(), 1U);
    EXPECT_TRUE(model().checkMaintainNotice());
    EXPECT_EQ(model().getCustomerData()->qq, "12345");
    // Flag 5 offers the download without an alert.
    EXPECT_TRUE(model().isOpenDownload());
    EXPECT_FALSE(model().isAlertDownload());

    // A switch reply without data leaves no switch on, and is still told.
    web.answer("getSwitchStatus", {R"({"errorCode":0})"});
    login().getSwitchStatus();
    ASSERT_TRUE(pumpWeb());
    EXPECT_EQ(switches, 2);
    EXPECT_TRUE(model().getFuncStatus().empty());
}

// The first half runs a whole login with the SDK off and expects no post. The second turns the SDK
// on and expects exactly one, so the single post can come only from the channel build.
TEST_F(LoginTest, OnlyChannelBuildsPostTheFunnel) {
    login().behaviorRecord(LoginConst::Funnel::CHECK_UPDATE);
    loginToRole(123);
    ASSERT_TRUE(pumpWeb());
    EXPECT_TRUE(web.forms("accountStepLog").empty());

    app.app().global().USE_SDK = true;
    app.app().global().API_KEY = "Kq8!vR2#nT5$wY7&zB4*cD6@";
    // Drops the controllers made under the old settings; the next login() builds a new one that
    // has logged nobody in.
    ctrls().reset();
    frames(1);
    login().behaviorRecord(LoginConst::Funnel::CHECK_UPDATE);
    ASSERT_TRUE(pumpWeb());
    const auto posts = web.forms("accountStepLog");
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_EQ(posts[0].path, "/shop/api.php");
    EXPECT_EQ(posts[0]["flag"], "checkUpdate");
    // The signed text is "1", the method name and the API key joined without separators, hashed
    // with MD5.
    EXPECT_EQ(posts[0]["sign"], md5Hex("1accountStepLogKq8!vR2#nT5$wY7&zB4*cD6@"));
    EXPECT_EQ(posts[0]["imeiOrIdfa"], deviceIdentifier());
    EXPECT_EQ(posts[0]["channel_id"], "0");
    // The step comes before any login of the new controller, so the account and server fields are
    // absent, not empty.
    EXPECT_FALSE(posts[0].has("accName"));
    EXPECT_FALSE(posts[0].has("sid"));
}

TEST_F(LoginTest, AChannelBuildAsksTheHostForItsIds) {
    app.engine().setPlatform(Platform::android);
    auto host = std::make_unique<StandInHost>();
    // Scripted before the move below, after which the local pointer is null and the engine owns
    // the host.
    host->answer("getAppID", int64_t{31});
    app.engine().setHost(std::move(host));
    app.app().global().USE_SDK = true;
    login().getSwitchStatus();
    login().saveDeviceToken(123);
    ASSERT_TRUE(pumpWeb());
    const auto switches = web.forms("getSwitchStatus").at(0);
    // The host answers with an integer, and the form carries it as decimal text.
    EXPECT_EQ(switches["appId"], "31");
    EXPECT_EQ(switches["imei"], deviceIdentifier());
    const auto token = web.forms("saveDeviceToken").at(0);
    EXPECT_EQ(token["roleId"], "123");
    EXPECT_EQ(token["os"], "android");
    // The host does not list getDeviceToken: no token goes.
    EXPECT_FALSE(token.has("deviceToken"));
}

}  // namespace ondavel
