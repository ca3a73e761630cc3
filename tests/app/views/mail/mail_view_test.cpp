// The mailbox window by real taps, over a role logged in on the local server.
#include "app/views/mail/mail_view.h"

#include <fmt/printf.h>
#include <gtest/gtest.h>

#include "app/ctrls/mail_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_mail.h"
#include "app/views/component/alert_view.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/awards_view_name.h"
#include "devserver/game_client.h"
#include "devserver/role_record.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "proto/mail.pb.h"
#include "support/app/app_fixture.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// What the welcome mail's attachment adds to the role's gold. The claim test takes the balance
// beforehand and expects exactly this much more, both in the client's model and in the server's
// record.
constexpr int64_t WELCOME_GOLD = 5000;

// Depth-first search that tries the node itself before its children and returns the first label
// met, or null when the subtree has none. The label keeps belonging to its node.
const HTMLLabel* textIn(Node& node) {
    if (auto* label = dynamic_cast<HTMLLabel*>(&node)) return label;
    for (const auto& child : node.children())
        if (const HTMLLabel* found = textIn(*child)) return found;
    return nullptr;
}

// Drives the mailbox by taps and keeps the last "Mail" red point heard, with a count of them. The
// helpers look nodes up by name at each call, so a check made after an answer sees the window as
// it is then.
class MailViewTest : public ServerTest {
protected:
    // The role's info must be there first, then the listener, and only then is the mail status
    // asked for, so a red point raised by that answer would be caught too. The round trip leaves
    // the mailbox filled before a test opens the window.
    void SetUp() override {
        ServerTest::SetUp();
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        // A fatal failure here makes gtest skip the test body, so no test runs on a role without
        // its info.
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
        role().addEventListener(RoleModel::EVENT_PUSH_RED_POINT, _listener, [this](const RedPointInfo& info) {
            if (info.name != "Mail") return;
            redPoint = info.status;
            ++redPoints;
        });
        mails().getAllMailsStatus();
        roundTrip();
    }

    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }
    // Fetched anew at each call and not kept in the fixture: one test resets the controllers and
    // then expects mails() to give the fresh, empty mailbox.
    MailCtrl& mails() { return ctrls().get<MailCtrl>(); }
    MailView& open() {
        auto& view = static_cast<MailView&>(fixture.viewMgr().show(MAIL_VIEW));
        // The window's entrance runs before it takes taps where it stands.
        run(0.5);
        return view;
    }
    std::vector<Node*> lines(MailView& view) { return part<ListView>(view, "listMail").items(); }
    // Gives the raw text, markup included, so a title with font tags must be passed to read() with
    // its tags. A "txtTitle" that is no Text throws std::bad_cast.
    std::string titleOf(Node* line) { return dynamic_cast<Text&>(*ViewBase::seekChild(line, "txtTitle")).text(); }
    bool shown(MailView& view, std::string_view name) { return part(view, name).visible(); }
    bool marks(Node* line, std::string_view name) { return ViewBase::seekChild(line, name)->visible(); }
    // Taps the line of title `title` and waits for the server's answer.
    void read(MailView& view, const std::string& title) {
        // The first line with the title wins when two share it. The loop is left right after the
        // answer, so no node pointer taken before the tap is used again.
        for (Node* line : lines(view))
            if (titleOf(line) == title) {
                tapOn(*line);
                roundTrip();
                return;
            }
        // Not fatal: the test goes on after a missing title, and its later checks may fail as a
        // result of this one.
        ADD_FAILURE() << "no line " << title;
    }
    void tapAndWait(MailView& view, std::string_view button) {
        tapOn(part(view, button));
        roundTrip();
    }
    bool hasTip(const std::string& key) {
        // Held in a local so that begin and end belong to the same container. The key is
        // translated before the comparison, since tips hold the shown text.
        const auto shownTips = tips(1);
        return std::find(shownTips.begin(), shownTips.end(), _T(key)) != shownTips.end();
    }
    // Passes over boxes already closed, which may still be children of the layer. Null means that
    // no question is waiting for an answer.
    AlertView* openAlert() {
        for (const auto& child : fixture.viewMgr().layer(ViewMgr::Layer::alert).children())
            if (auto* box = dynamic_cast<AlertView*>(child.get()); box && !box->closed()) return box;
        return nullptr;
    }
    void confirm() {
        AlertView* box = openAlert();
        // Returns from confirm() only, not from the test that called it.
        ASSERT_NE(box, nullptr);
        tapOn(part(*box, "btnOk"));
        roundTrip();
    }

    // Empty until the first "Mail" red point comes, which tells "never heard" from "heard as off".
    std::optional<bool> redPoint;
    // Every answer that changes the mailbox sets the red point again.
    int redPoints = 0;
    Shots shots;

private:
    // Declared last, so it is destroyed before redPoint and redPoints, which the callback writes
    // through this.
    Lifetime _listener;
};

TEST_F(MailViewTest, OpensOnTheSystemPageAndReadsAMailByATap) {
    MailView& view = open();
    run(0.3);
    EXPECT_EQ(view.shownPage(), MailModel::SYSTEM);
    ASSERT_EQ(lines(view).size(), 3U);
    EXPECT_EQ(titleOf(lines(view)[0]), "欢迎来到渔场");
    EXPECT_TRUE(marks(lines(view)[0], "imgExtractIcon"));
    EXPECT_FALSE(marks(lines(view)[2], "imgExtractIcon"));
    EXPECT_FALSE(shown(view, "txtTip"));
    EXPECT_FALSE(shown(view, "btnDel"));
    EXPECT_FALSE(shown(view, "btnCopy"));
    // Neither loading the mailbox nor opening the window raises a red point; the first one comes
    // with the read below.
    EXPECT_EQ(redPoint, std::nullopt);

    read(view, "欢迎来到渔场");
    // A line's tag is the id of its mail, which is also what selectedMail() gives.
    EXPECT_EQ(view.selectedMail(), lines(view)[0]->tag());
    EXPECT_TRUE(marks(lines(view)[0], "imgSelected"));
    EXPECT_FALSE(marks(lines(view)[1], "imgSelected"));
    EXPECT_EQ(part<Text>(view, "txtTitleDesc").text(), "欢迎来到渔场");
    EXPECT_EQ(part<Text>(view, "txtSender").text(), _T("MAIL_TYPE_SYS_LABEL"));
    EXPECT_TRUE(shown(view, "btnExtract"));
    EXPECT_TRUE(shown(view, "btnDel"));
    EXPECT_FALSE(shown(view, "btnCopy"));
    EXPECT_EQ(part<ListView>(view, "listExtract").itemCount(), 1U);
    // Still unread mails and gifts elsewhere: the red point stays on.
    EXPECT_EQ(redPoint, true);
    shots.shoot("mail_read", {90, 20, 850, 540});
    // The chosen line again: nothing is asked.
    const int answers = redPoints;
    // read() still waits for a round trip here, so a request sent by mistake would have been
    // answered and counted before the next check.
    read(view, "欢迎来到渔场");
    EXPECT_EQ(redPoints, answers);

    // The prize page is its own list, with its own type text; the reading panel goes with the page.
    tapOn(part(view, "tabItem2"));
    EXPECT_EQ(view.shownPage(), MailModel::PROTAL);
    EXPECT_EQ(view.selectedMail(), std::nullopt);
    EXPECT_EQ(lines(view).size(), 2U);
    EXPECT_FALSE(shown(view, "btnExtractAll"));
    EXPECT_FALSE(shown(view, "btnDel"));
    EXPECT_EQ(dynamic_cast<Text&>(*ViewBase::seekChild(lines(view)[0], "txtType")).text(), _T("MAIL_TYPE_PRIZE_LABEL"));
}

TEST_F(MailViewTest, EveryLetterFitsTheReadingArea) {
    MailView& view = open();
    for (int page : {MailModel::SYSTEM, MailModel::PROTAL}) {
        if (page == MailModel::PROTAL) tapOn(part(view, "tabItem2"));
        // The node pointers are taken once per page and used across the reads, so the loop relies
        // on a read keeping the lines in place.
        for (Node* line : lines(view)) {
            const std::string title = titleOf(line);
            SCOPED_TRACE(title);
            read(view, title);
            // Rich text breaks its rows only where the text says: a row longer than the area runs past its edge.
            const Rect area = part(view, "scrollContent").worldBox();
            const HTMLLabel* text = textIn(part(view, "scrollContent"));
            ASSERT_NE(text, nullptr);
            EXPECT_LE(text->worldBox().x + text->getContentWidth(), area.x + area.width);
        }
    }
}

TEST_F(MailViewTest, ClaimingAnAttachmentChangesTheBalanceByTheServersPush) {
    const int64_t gold = role().getGold();
    MailView& view = open();
    read(view, "欢迎来到渔场");
    tapAndWait(view, "btnExtract");
    // The client's balance is compared first, then the server's own record, so neither side can be
    // right alone.
    EXPECT_EQ(role().getGold(), gold + WELCOME_GOLD);
    EXPECT_EQ(serverRole().gold, gold + WELCOME_GOLD);
    // One line of goods: the single award popup.
    EXPECT_TRUE(fixture.viewMgr().isOpen(AWARD_VIEW));
    // A claim empties the mail but leaves its line in the list, still selected, with the icon and
    // the button gone.
    EXPECT_FALSE(marks(lines(view)[0], "imgExtractIcon"));
    EXPECT_FALSE(shown(view, "btnExtract"));
    EXPECT_EQ(part<ListView>(view, "listExtract").itemCount(), 0U);
    fixture.viewMgr().close(AWARD_VIEW);

    // The rest of the page at once: three lines of goods, the grid of awards.
    tapAndWait(view, "btnExtractAll");
    EXPECT_TRUE(fixture.viewMgr().isOpen(AWARDS_VIEW));
    EXPECT_FALSE(mails().getModel().hasAttach(MailModel::SYSTEM));
    fixture.viewMgr().close(AWARDS_VIEW);
    tapOn(part(view, "btnExtractAll"));
    EXPECT_TRUE(hasTip("MAIL_NULL_ATTACH_TIP"));
}

TEST_F(MailViewTest, AMailIsDeletedAfterItsConfirmationAndNotWhileItHoldsAGift) {
    MailView& view = open();
    read(view, "欢迎来到渔场");
    tapOn(part(view, "btnDel"));
    // The refusal is made before any question: a tip appears and no alert box opens.
    EXPECT_TRUE(hasTip("MAIL_DEL_WITH_ATTACH_TIP"));
    EXPECT_EQ(openAlert(), nullptr);

    read(view, "渔场公告");
    tapOn(part(view, "btnDel"));
    AlertView* box = openAlert();
    ASSERT_NE(box, nullptr);
    // Cancel sends nothing.
    tapOn(part(*box, "btnCancel"));
    // Gives a delete sent by mistake the time to be answered; without the wait the count would
    // still be 3 either way.
    roundTrip();
    EXPECT_EQ(lines(view).size(), 3U);
    tapOn(part(view, "btnDel"));
    confirm();
    ASSERT_EQ(lines(view).size(), 2U);
    EXPECT_EQ(view.selectedMail(), std::nullopt);
    EXPECT_FALSE(shown(view, "btnDel"));
    for (Node* line : lines(view)) EXPECT_NE(titleOf(line), "渔场公告");
}

TEST_F(MailViewTest, DeletingAPageAsksForClaimsFirstThenReadsThenConfirmation) {
    MailView& view = open();
    // Gifts come first, even with unread mails about.
    tapOn(part(view, "btnDelAll"));
    EXPECT_TRUE(hasTip("MAIL_DEL_WITH_ATTACH_TIP"));
    tapAndWait(view, "btnExtractAll");
    fixture.viewMgr().close(AWARDS_VIEW);
    // The claims read the two gift mails; the notice is still unread.
    tapOn(part(view, "btnDelAll"));
    EXPECT_TRUE(hasTip("MAIL_NULL_READ_TIP"));
    EXPECT_EQ(openAlert(), nullptr);

    read(view, "渔场公告");
    tapOn(part(view, "btnDelAll"));
    confirm();
    EXPECT_TRUE(lines(view).empty());
    EXPECT_TRUE(shown(view, "txtTip"));
    EXPECT_TRUE(mails().getModel().getMailList(MailModel::SYSTEM).empty());
    tapOn(part(view, "btnDelAll"));
    EXPECT_TRUE(hasTip("MAIL_NULL_DEL_TIP"));
    // The prize page still holds an unread mail with a gift.
    EXPECT_EQ(redPoint, true);
}

TEST_F(MailViewTest, ANewPrizeMailWaitsOnItsOwnPageAndARefusedReadLeavesItAsItWas) {
    MailView& view = open();
    mail::NewMail pushed;
    auto& info = *pushed.mutable_mail();
    info.set_mail_id(777);
    info.set_title("<font color=#ff0000>限时奖励</font>");
    info.set_page_type(MailModel::PROTAL);
    info.set_status(MailModel::NO);
    info.set_mail_type(MailModel::AnnexType::NO);
    toRole([&](GameClient& client) { client.push(M_Mail::onRecvMail, pushed); });
    roundTrip();
    // The system page is showing and keeps its three lines: the push went to the other page only.
    EXPECT_EQ(lines(view).size(), 3U);

    tapOn(part(view, "tabItem2"));
    // Two prize mails plus the pushed one, which stands first.
    ASSERT_EQ(lines(view).size(), 3U);
    EXPECT_EQ(lines(view)[0]->tag(), 777);
    // The server never sent this mail, so it refuses to read it: a tip, and the line stays unread and usable.
    read(view, info.title());
    EXPECT_EQ(tips().size(), 1U);
    EXPECT_EQ(view.selectedMail(), std::nullopt);
    EXPECT_EQ(mails().getModel().findMail(MailModel::PROTAL, 777)->status(), MailModel::NO);
    // Another line can still be read after the refusal, so the failed request does not block the
    // next.
    read(view, "奖品发放通知");
    EXPECT_EQ(part<Text>(view, "txtTitleDesc").text(), "奖品发放通知");
}

// Walks the last reasons away one by one. After the system page is done, the prize gift is read
// but unclaimed, so the point is on; once claimed, one mail is still unread, so it stays on;
// reading that one puts it out.
TEST_F(MailViewTest, ARedPointGoesOutOnlyWhenNothingIsUnreadOrUnclaimed) {
    MailView& view = open();
    tapAndWait(view, "btnExtractAll");
    fixture.viewMgr().close(AWARDS_VIEW);
    read(view, "渔场公告");
    tapOn(part(view, "tabItem2"));
    read(view, "夺宝卡奖励");
    EXPECT_EQ(redPoint, true);
    tapAndWait(view, "btnExtract");
    EXPECT_EQ(redPoint, true);
    fixture.viewMgr().close(AWARD_VIEW);
    read(view, "奖品发放通知");
    EXPECT_EQ(redPoint, false);
}

TEST_F(MailViewTest, AnAnswerThatComesAfterItsWindowOrItsControllerWentChangesOnlyWhatIsLeft) {
    MailView& view = open();
    // A bare tap instead of read(), which would wait: the answer must still be on its way when the
    // window closes. The model takes it all the same, and the reopened window starts with nothing
    // selected.
    tapOn(*lines(view)[0]);
    fixture.viewMgr().close(MAIL_VIEW);
    roundTrip();
    EXPECT_EQ(mails().getModel().getMailList(MailModel::SYSTEM)[0].status(), MailModel::YES);
    MailView& again = open();
    EXPECT_EQ(again.selectedMail(), std::nullopt);
    EXPECT_FALSE(shown(again, "btnDel"));

    // A claim in flight when the login ends: the new mailbox hears nothing of it.
    mails().recvAllAttach(MailModel::SYSTEM);
    fixture.viewMgr().close(MAIL_VIEW);
    // The order matters: the claim is sent, then the window and the controllers go, and only then
    // does the round trip let the answer in.
    ctrls().reset();
    roundTrip();
    EXPECT_TRUE(mails().getModel().getMailList(MailModel::SYSTEM).empty());
}

TEST_F(MailViewTest, AClaimThatHandsOverNothingStillEmptiesItsMailsWithoutAPopup) {
    MailView& view = open();
    const int32_t gift = lines(view)[0]->tag();
    mail::AttachResult result;
    result.add_mail_ids(gift);
    // Fed straight into the model, without the server: the result names the mail but lists no
    // goods, so there is nothing for a popup to show.
    mails().getModel().getAttachs(MailModel::SYSTEM, result);
    run(0.1);
    EXPECT_FALSE(fixture.viewMgr().isOpen(AWARD_VIEW));
    EXPECT_FALSE(fixture.viewMgr().isOpen(AWARDS_VIEW));
    const mail::MailInfo* info = mails().getModel().findMail(MailModel::SYSTEM, gift);
    EXPECT_EQ(info->mail_type(), MailModel::AnnexType::NO);
    EXPECT_EQ(info->status(), MailModel::YES);
    EXPECT_FALSE(marks(lines(view)[0], "imgExtractIcon"));
}

struct LeftTimeCase {
    int64_t left;
    std::string text;
};

class MailLeftTimeTest : public ::testing::TestWithParam<LeftTimeCase> {};

TEST_P(MailLeftTimeTest, ShowsTheLargestWholeUnit) {
    AppFixture app;
    // Passed in as an argument, so the result does not depend on the clock; only the difference to
    // the end time counts.
    constexpr int64_t now = 1'767'225'600;
    EXPECT_EQ(MailModel::leftTimeText(now + GetParam().left, now),
              fmt::sprintf(_T("MAIL_LEFT_TIME_LABEL"), GetParam().text));
}

// Smaller units are dropped, not rounded: 25 * 3600 s is a day and an hour and shows 1 day, 5 *
// 3600 + 59 s shows 5 hours, and 30 s shows 0 minutes, since minutes are the smallest unit.
INSTANTIATE_TEST_SUITE_P(Mail, MailLeftTimeTest,
                         ::testing::Values(LeftTimeCase{25 * 3600, "1天"}, LeftTimeCase{59 * 60, "59分钟"},
                                           LeftTimeCase{30, "0分钟"}, LeftTimeCase{5 * 3600 + 59, "5小时"},
                                           // Past its end: no time left, not a day wrapped round to 23 hours.
                                           LeftTimeCase{-3600, "0分钟"}, LeftTimeCase{-1, "0分钟"}));

}  // namespace
}  // namespace ondavel::test
