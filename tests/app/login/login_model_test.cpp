// The login model's state and predicates, and how its records are read from web replies.
#include "app/models/login/login_model.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/models/login/login_records_json.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "support/paths.h"

namespace ondavel {
namespace {

// The model needs the settings and the clock, nothing drawn.
class LoginModelTest : public ::testing::Test {
protected:
    // As a package: "res/global.json" below the build folder.
    LoginModelTest() { engine.files().addSearchPath(test::buildDir()); }

    // The clock stands at 1,000,250 ms since the epoch, which is 1000.25 s; the server time test
    // counts on that quarter second. It is declared above the engine because members are built in
    // this order and the engine takes the clock in its initializer.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1'000'250, 0);
    Engine engine{{.clock = clock}};
    App app;
    LoginModel model;
};

nlohmann::json json(const char* text) {
    return nlohmann::json::parse(text);
}

}  // namespace

// Three sets make three events, and the last of them counts although it brings nothing. Each set
// replaces the whole record, so a switch missing from the new reply goes off instead of keeping
// its old state.
TEST_F(LoginModelTest, SwitchesAreOffUntilTheyComeAndAreReplacedWhole) {
    EXPECT_TRUE(model.getFuncStatus().empty());
    EXPECT_FALSE(model.getFuncStatus().isOn(FuncStatus::MARQUEE));
    int told = 0;
    model.addEventListener(LoginModel::EVENT_GET_SWITCH_SUC, model.lifetime(), [&] { ++told; });
    // Only a JSON true turns a switch on: the number 1, the string "yes" and false all leave
    // theirs off.
    model.setFuncStatus(readFuncStatus(json(R"({"marquee":true,"appstore":1,"debug":"yes","box":false})")));
    // Held by value on purpose: a reference would follow the next set, and the later check that
    // MARQUEE is still on would fail.
    const FuncStatus kept = model.getFuncStatus();
    EXPECT_TRUE(kept.isOn(FuncStatus::MARQUEE));
    EXPECT_FALSE(model.isAppStore());
    EXPECT_FALSE(kept.isOn(FuncStatus::DEBUG));
    model.setFuncStatus(readFuncStatus(json(R"({"appstore":true})")));
    EXPECT_TRUE(model.isAppStore());
    EXPECT_FALSE(model.getFuncStatus().isOn(FuncStatus::MARQUEE));
    EXPECT_TRUE(kept.isOn(FuncStatus::MARQUEE));  // a reader's copy keeps the switches it got
    // A default-built json is null, which stands for a reply without data and reads as an empty
    // record.
    model.setFuncStatus(readFuncStatus(nlohmann::json()));
    EXPECT_TRUE(model.getFuncStatus().empty());
    EXPECT_EQ(told, 3);
}

TEST_F(LoginModelTest, TheServerTimeOffsetIsTheDeviceClockAhead) {
    // Before any server time has come there is no offset at all, which a reader can tell from an
    // offset of zero.
    EXPECT_FALSE(model.getDiffTimeToServer());
    model.setServerTime(990);
    ASSERT_TRUE(model.getDiffTimeToServer());
    // The clock's 1000.25 s less the server's 990 s gives 10.25; a positive offset means that the
    // device is ahead.
    EXPECT_DOUBLE_EQ(*model.getDiffTimeToServer(), 10.25);
    EXPECT_EQ(model.getServerTime(), 990);
}

TEST_F(LoginModelTest, TheBindingIsTakenForGrantedWithoutTheChannelSdk) {
    int told = 0;
    model.addEventListener(LoginModel::EVENT_BIND_ZEMBO_SUC, model.lifetime(), [&] { ++told; });
    EXPECT_TRUE(model.isBindZemboUser());
    app.global().USE_SDK = true;
    EXPECT_FALSE(model.isBindZemboUser());
    // With no user record yet, the success is told to the listeners but creates no record, so
    // there is still nothing to read the binding from.
    model.bindZemboUserSuc();
    EXPECT_FALSE(model.getZemboUserData());
    EXPECT_EQ(told, 1);

    // An openId alone does not bind: the record has no zemboUserId. The success that follows marks
    // this same record as bound and leaves its openId in place.
    model.setZemboUserData(*readZemboUserData(json(R"({"openId":"o-1"})")));
    EXPECT_FALSE(model.isBindZemboUser());
    model.bindZemboUserSuc();
    EXPECT_TRUE(model.isBindZemboUser());
    EXPECT_EQ(model.getZemboUserData()->openId, "o-1");
    EXPECT_EQ(told, 2);
}

TEST_F(LoginModelTest, TheDownloadPredicatesFollowTheFlag) {
    EXPECT_FALSE(model.isOpenDownload());
    EXPECT_FALSE(model.isAlertDownload());
    // Flag 5 is the one that sets the two predicates apart: a download is on offer but no alert is
    // due. Flags 1 and 2 switch on both, 3 and 4 neither.
    const struct {
        int flag;
        bool open;
        bool alert;
    } cases[] = {{1, true, true}, {2, true, true}, {3, false, false}, {4, false, false}, {5, true, false}};
    for (const auto& c : cases) {
        model.setDownType({.flag = c.flag});
        EXPECT_EQ(model.isOpenDownload(), c.open) << c.flag;
        EXPECT_EQ(model.isAlertDownload(), c.alert) << c.flag;
    }
    // A reply without a flag gives no record, even when it carries an address.
    EXPECT_FALSE(readDownType(json(R"({"downloadUrl":"u"})")));
}

TEST_F(LoginModelTest, TheServerNameIsTheEnteredServers) {
    // Five entries go in and two come out. Numbers sent as strings are converted ("2", "7002"),
    // while an entry with no port, one whose port 70000 is above 65535 and one that is no object
    // are dropped without failing the rest.
    auto info = readAuthInfo(json(R"({"accountName":"alice","time":"1700","serverList":[
        {"sid":1,"name":"One","addr":"a.test","port":7001,"allowStatus":true},
        {"sid":"2","name":"Two","addr":"b.test","port":"7002"},
        {"sid":3,"name":"No port","addr":"c.test"},
        {"sid":4,"name":"Far","addr":"d.test","port":70000},
        "junk"]})"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->time, 1700);
    ASSERT_EQ(info->serverList->size(), 2U);
    EXPECT_TRUE((*info->serverList)[0].allowStatus);
    // The second entry has no allowStatus, and a missing one reads as closed.
    EXPECT_FALSE((*info->serverList)[1].allowStatus);
    EXPECT_EQ((*info->serverList)[1].port, 7002);
    model.setAuthInfo(std::move(*info));
    // No server has been entered yet, so no entry matches and the name is empty.
    EXPECT_EQ(model.getServerName(), "");
    model.setServerId(2);
    EXPECT_EQ(model.getServerName(), "Two");
    EXPECT_EQ(model.getAccountName(), "alice");
    // A registration's answer has no list at all.
    EXPECT_FALSE(readAuthInfo(json(R"({"accountName":"alice"})"))->serverList);
}

TEST_F(LoginModelTest, OnlyAMaintenanceNoticeCounts) {
    EXPECT_FALSE(model.checkMaintainNotice());
    model.setNoticeInfo(*readNoticeInfo(json(R"({"version":3,"announce":[]})")));
    EXPECT_FALSE(model.checkMaintainNotice());
    // One announcement of type 2 among others is enough, and its type may come as the string "2".
    // The version plays no part in the answer.
    model.setNoticeInfo(*readNoticeInfo(json(R"({"version":4,"announce":[{"type":1},{"type":"2"}]})")));
    EXPECT_TRUE(model.checkMaintainNotice());
}

TEST(ZemboUserRecord, AnIdOrTrueIsBoundAndNothingElse) {
    // The id may come as a string or a number and is kept as text, so 77 becomes "77". A plain
    // true binds without giving an id. Each row still yields a record, so unbound is not the same
    // as unread.
    const struct {
        const char* data;
        bool bound;
        const char* id;
    } cases[] = {
        {R"({})", false, ""},
        {R"({"zemboUserId":null})", false, ""},
        {R"({"zemboUserId":false})", false, ""},
        {R"({"zemboUserId":true})", true, ""},
        {R"({"zemboUserId":"z-9"})", true, "z-9"},
        {R"({"zemboUserId":77})", true, "77"},
    };
    for (const auto& c : cases) {
        auto record = readZemboUserData(nlohmann::json::parse(c.data));
        ASSERT_TRUE(record) << c.data;
        EXPECT_EQ(record->bound, c.bound) << c.data;
        EXPECT_EQ(record->zemboUserId, c.id) << c.data;
    }
}

}  // namespace ondavel
