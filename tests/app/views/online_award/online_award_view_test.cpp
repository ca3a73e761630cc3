// The online awards window by real taps, over a role logged in on the local server.
#include "app/views/online_award/online_award_view.h"

#include <fmt/printf.h>
#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/errors/errmsg.h"
#include "app/errors/online_award_error.h"
#include "app/utils/display_text.h"
#include "app/views/component/award_view_name.h"
#include "config/online_award_config.h"
#include "devserver/role_record.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// The fixture logs a role in, listens for the "Online" red point and reads the window through its
// rows. A test opens the view, moves the clock with advance, taps, then calls roundTrip so that
// the server's answer is in before anything is compared.
class OnlineAwardViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        // The role record comes with the server's answer, so the tests wait for it here. Without
        // it the gold read before a claim would mean nothing.
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
        // The subscription belongs to _listener, a member, so it does not outlast the fixture
        // whose redPoint the lambda writes.
        role().addEventListener(RoleModel::EVENT_PUSH_RED_POINT, _listener, [this](const RedPointInfo& info) {
            if (info.name == "Online") redPoint = info.status;
        });
    }

    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }
    ActivityModel& activity() { return ctrls().get<ActivityCtrl>().getModel(); }
    OnlineAwardView& open() {
        auto& view = static_cast<OnlineAwardView&>(fixture.viewMgr().show(ONLINE_AWARD));
        roundTrip();
        // The rows are drawn on the model's next tick.
        advance(1);
        return view;
    }
    // Award ids start at 1 and list items at 0, so id 1 reads item 0. An id outside the list makes
    // at() throw instead of reading a wrong row.
    Node& row(OnlineAwardView& view, int id) { return *part<ListView>(view, "listAward").items().at(id - 1); }
    // Which of the claim button, the stamp and the countdown the row shows.
    std::string face(OnlineAwardView& view, int id) {
        Node& item = row(view, id);
        std::string shown;
        // The names of all visible parts are joined, so a row that showed two of them at once
        // would give "btnGetpnlTime" and match no expected value. A row showing none gives an
        // empty string.
        for (const char* name : {"btnGet", "imgGotSign", "pnlTime"})
            if (ViewBase::seekChild(&item, name)->visible()) shown += name;
        return shown;
    }
    std::string countdown(OnlineAwardView& view, int id) {
        return dynamic_cast<Text&>(*ViewBase::seekChild(&row(view, id), "txtTime")).text();
    }
    void claim(OnlineAwardView& view, int id) { tapOn(*ViewBase::seekChild(&row(view, id), "btnGet")); }

    // Empty until an "Online" red point is heard, so comparing it with false also proves that one
    // was sent.
    std::optional<bool> redPoint;
    Shots shots;

private:
    Lifetime _listener;
};

TEST_F(OnlineAwardViewTest, EachStepCountsDownToItsOwnTimeAndAClaimIsPaidByTheServer) {
    OnlineAwardView& view = open();
    ASSERT_EQ(part<ListView>(view, "listAward").itemCount(), _C<OnlineAwardConfig>().rows().size());
    EXPECT_EQ(dynamic_cast<Text&>(*ViewBase::seekChild(&row(view, 1), "txtItemTitle")).text(), "1分钟");
    EXPECT_EQ(dynamic_cast<Text&>(*ViewBase::seekChild(&row(view, 3), "txtAward")).text(), "2000金币");
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(face(view, id), "pnlTime") << id;
    // Every waiting step counts down to its own time, not to the next award's.
    const int64_t online = activity().getOnlineInfo()->onlineTimeLen;
    // The time left is the step's own length less the time already online. With 2 seconds online,
    // step 1 shows 58 seconds and step 5 shows 598.
    EXPECT_EQ(countdown(view, 1), fmt::sprintf(_T("ACTIVITY_ONLINE_NEXT_AWARD"), formatLeftTime(60.0 - online)));
    EXPECT_EQ(countdown(view, 5), fmt::sprintf(_T("ACTIVITY_ONLINE_NEXT_AWARD"), formatLeftTime(600.0 - online)));
    EXPECT_EQ(redPoint, false);

    advance(60);
    EXPECT_EQ(face(view, 1), "btnGet");
    EXPECT_EQ(face(view, 2), "pnlTime");
    EXPECT_EQ(redPoint, true);
    shots.shoot("online_award_claimable");

    const int64_t gold = role().getGold();
    claim(view, 1);
    roundTrip();
    EXPECT_EQ(role().getGold(), gold + 1000);
    // The first check proves the amount paid, this one that the client's balance agrees with the
    // server's record.
    EXPECT_EQ(role().getGold(), serverRole().gold);
    EXPECT_NE(fixture.viewMgr().getViewByName(AWARD_VIEW), nullptr);
    // The red point goes out with the answer itself, a tick before the row changes its face.
    EXPECT_EQ(redPoint, false);
    // The window shows the claim at its next tick.
    advance(1);
    EXPECT_EQ(face(view, 1), "imgGotSign");
    EXPECT_EQ(serverRole().onlineGot, std::vector<int32_t>{1});
}

TEST_F(OnlineAwardViewTest, AClaimTheServerRefusesShowsItsTipAndTheWindowGoesOn) {
    OnlineAwardView& view = open();
    advance(60);
    ASSERT_EQ(face(view, 1), "btnGet");
    // The server counts the time online from later than the client does.
    serverRole().onlineFrom += 30;
    claim(view, 1);
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{errmsg(OnlineAwardError::timeNotReached)});
    EXPECT_EQ(fixture.viewMgr().getViewByName(AWARD_VIEW), nullptr);
    EXPECT_TRUE(serverRole().onlineGot.empty());
    advance(1);
    // A refusal marks nothing as claimed, so the button has to survive the redraw.
    EXPECT_EQ(face(view, 1), "btnGet");
    // Once the server's minute has passed too, the same button claims it.
    advance(30);
    claim(view, 1);
    roundTrip();
    EXPECT_EQ(serverRole().onlineGot, std::vector<int32_t>{1});
    advance(1);
    EXPECT_EQ(face(view, 1), "imgGotSign");
}

TEST_F(OnlineAwardViewTest, ClaimedStepsTheTableDoesNotKnowLeaveTheWindowUsable) {
    OnlineAwardView& view = open();
    const int64_t online = activity().getOnlineInfo()->onlineTimeLen;
    // The time online is kept and just the claimed list is replaced. None of 0, 99 and -3 is the
    // id of a row, so no row may show the stamp.
    activity().setOnlineInfo({.onlineTimeLen = online, .gotTypes = {0, 99, -3}});
    advance(1);
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(face(view, id), "pnlTime") << id;
    advance(60);
    EXPECT_EQ(face(view, 1), "btnGet");
    EXPECT_EQ(redPoint, true);
    claim(view, 1);
    roundTrip();
    // The odd ids were put into the client's model alone, so the server's record holds nothing but
    // the real claim.
    EXPECT_EQ(serverRole().onlineGot, std::vector<int32_t>{1});
    EXPECT_EQ(redPoint, false);
    advance(1);
    EXPECT_EQ(face(view, 1), "imgGotSign");
}

}  // namespace
}  // namespace ondavel::test
