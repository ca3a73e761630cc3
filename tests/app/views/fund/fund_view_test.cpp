// The treasure-hunt window by real taps and typing against the local server: the prize grid and its pictures, the
// detail's selector, the join that fills a round, the contact refusal, the past rounds and the formula, the latest
// draws with their countdown and the player's own rounds under their sub-tabs.
#include "app/views/fund/fund_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/printf.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/ctrls/fund_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/errors/fund_error.h"
#include "app/utils/global.h"
#include "app/views/catch_fish/icon_windows.h"
#include "app/views/component/alert_view.h"
#include "app/views/component/loading_bar.h"
#include "app/views/fund/fund_contact_view.h"
#include "app/views/fund/fund_detail_records.h"
#include "app/views/fund/fund_formula.h"
#include "app/views/fund/fund_latest_view.h"
#include "app/views/fund/fund_records_view.h"
#include "app/views/fund/fund_shop_detail.h"
#include "app/views/fund/fund_shop_view.h"
#include "app/views/fund/fund_widgets.h"
#include "app/views/view_mgr.h"
#include "devserver/fund_hall.h"
#include "devserver/prize_images.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "support/all_log_lines.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/app/web_server_test.h"

namespace ondavel::test {
namespace {

// The prize whose rounds hold 10 entries, 3 of them taken when the server starts.
constexpr int64_t SMALL_ITEM = 3;

// Drives the window through taps and typing, but can also put data straight into the FundCtrl
// model, which redraws the open views as a server's answer would. Tests use that to get rounds the
// local server does not offer.
class FundViewTest : public WebServerTest {
protected:
    // Waits for the answers before returning, so the grid is filled when a test makes its first
    // tap.
    FundView& open() {
        auto& view = static_cast<FundView&>(fixture.viewMgr().show(FUND_VIEW));
        answered();
        return view;
    }
    FundModel& model() { return ctrls().get<FundCtrl>().getModel(); }
    // A box that was answered may still be a child of the layer, so closed ones are passed over.
    // Returns null when no box is open.
    AlertView* openAlert() {
        for (const auto& child : fixture.viewMgr().layer(ViewMgr::Layer::alert).children())
            if (auto* box = dynamic_cast<AlertView*>(child.get()); box && !box->closed()) return box;
        return nullptr;
    }
    // Taps OK or Cancel in the open box.
    void answerAlert(bool ok) {
        AlertView* box = openAlert();
        // A failed ASSERT leaves this helper alone and the calling test runs on, so its later
        // checks may fail as well.
        ASSERT_NE(box, nullptr);
        tapOn(part(*box, ok ? "btnOk" : "btnCancel"));
    }
    static std::string text(Node& node, const char* name) { return ViewBase::needChild<Text>(node, name).text(); }
    static bool shown(const Node& node) { return fundWidgets::shown(node); }
    // Dereferences shopView() unchecked; the window must be open with its grid already built.
    FundShopDetail& detailOf(FundView& view) { return view.shopView()->detail(); }
    // The grid with the given prizes, as the server would answer.
    void showItems(std::vector<FundItem> items) { model().setShopData(items); }

    Shots shots;
};

TEST_F(FundViewTest, TheGridShowsThePrizesWithTheirPicturesAndProgress) {
    FundView& view = open();
    ASSERT_NE(view.shopView(), nullptr);
    const auto cards = view.shopView()->cards();
    ASSERT_EQ(cards.size(), server.state().fund().items().size());
    EXPECT_EQ(cards[0]->name(), "pnlShopItem1");
    EXPECT_EQ(text(*cards[0], "txtName"), "智能手机");
    EXPECT_EQ(text(*cards[0], "txtPercent"), "3/100");
    // The third card is SMALL_ITEM: 3 of its 10 entries are taken, which makes 30 percent.
    EXPECT_EQ(ViewBase::needChild<ProgressBar>(*cards[2], "barItem").percent(), 30);
    // After open() the pictures have arrived, so none of the four items still waits, and the
    // loading ring has given way to the picture.
    for (int64_t id = 1; id <= 4; ++id) EXPECT_FALSE(view.shopView()->waiting(id)) << id;
    EXPECT_TRUE(ViewBase::needChild(*cards[0], "imgItem").visible());
    EXPECT_FALSE(ViewBase::needChild(*cards[0], "imgLoading").visible());
    EXPECT_EQ(view.currentTab(), FundView::SHOP);
    shots.shoot("fund_grid");
}

TEST_F(FundViewTest, CardsFillThreeColumnsAndBarsRoundDown) {
    FundView& view = open();
    struct Case {
        int64_t count;
        int64_t max;
        const char* percentText;
        float bar;
    };
    // The odd pairs carry the edge cases. 2/3 is 66.67 and shows 66, 1/7 is 14.29 and shows 14.
    // 29/100 must stay 29, although 0.29 * 100 in doubles falls just under it and would round down
    // to 28. 0/0 must give an empty bar, not a division by zero.
    const std::vector<Case> cases{{33, 100, "33/100", 33}, {2, 3, "2/3", 66}, {29, 100, "29/100", 29}, {0, 0, "0/0", 0},
                                  {5, 5, "5/5", 100},      {1, 7, "1/7", 14}, {0, 10, "0/10", 0}};
    std::vector<FundItem> items;
    for (size_t i = 0; i < cases.size(); ++i)
        items.push_back({.itemId = static_cast<int64_t>(i + 1),
                         .title = "奖品" + std::to_string(i + 1),
                         .round = 1,
                         .count = cases[i].count,
                         .maxJoinNum = cases[i].max});
    showItems(items);
    const auto cards = view.shopView()->cards();
    ASSERT_EQ(cards.size(), 7U);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cards[i]->name(), "pnlShopItem" + std::to_string(i + 1));
        EXPECT_EQ(text(*cards[i], "txtPercent"), cases[i].percentText);
        EXPECT_EQ(ViewBase::needChild<ProgressBar>(*cards[i], "barItem").percent(), cases[i].bar) << i;
    }
    // Rows of three from the top: the seventh card starts the third row, under the first.
    EXPECT_EQ(cards[1]->y(), cards[0]->y());
    EXPECT_EQ(cards[2]->y(), cards[0]->y());
    EXPECT_EQ(cards[3]->x(), cards[0]->x());
    // y grows upwards, so a lower row has the smaller y.
    EXPECT_LT(cards[3]->y(), cards[0]->y());
    EXPECT_EQ(cards[6]->x(), cards[0]->x());
    EXPECT_LT(cards[6]->y(), cards[3]->y());
    EXPECT_GT(cards[1]->x(), cards[0]->x());
    // A picture without a good md5 is not fetched and keeps its loading ring.
    EXPECT_TRUE(view.shopView()->waiting(1));

    // An empty answer has to take the old cards away, not leave them standing.
    showItems({});
    EXPECT_TRUE(view.shopView()->cards().empty());
}

TEST_F(FundViewTest, TheSelectorKeepsToTheFreeEntriesByButtonsAndTyping) {
    FundView& view = open();
    // 90 of 100 entries are taken, so 10 are free; this is the upper limit for everything selected
    // below.
    showItems({{.itemId = 7, .title = "金条", .round = 4, .count = 90, .maxJoinNum = 100}});
    tapOn(part(view, "pnlShopItem1"));
    FundShopDetail& detail = detailOf(view);
    ASSERT_TRUE(shown(detail));
    EXPECT_FALSE(shown(part(view, "listShopItems")));
    EXPECT_EQ(detail.selector(), 1);
    EXPECT_EQ(text(detail, "txtRound"), fmt::sprintf(_T("FUND_ROUND"), "4"));
    // What remains is counted after the selection: 100 - 90 - 1 = 9. In the same way the ready bar
    // runs one entry ahead of the join bar, 91 against 90.
    EXPECT_EQ(text(detail, "txtRemainNum"), fmt::sprintf(_T("FUND_REMAIN_JOIN"), "9"));
    EXPECT_EQ(detail.joinBar().getPercent(), 90);
    EXPECT_EQ(detail.readyBar().getPercent(), 91);

    // Twelve taps from 1 would lead to 13; the selector stops at the 10 free entries.
    for (int i = 0; i < 12; ++i) tapOn(part(detail, "btnAdd"));
    EXPECT_EQ(detail.selector(), 10);
    EXPECT_EQ(text(detail, "txtNum"), "10");
    EXPECT_EQ(detail.readyBar().getPercent(), 100);
    tapOn(part(detail, "btnReduce"));
    EXPECT_EQ(detail.selector(), 9);

    struct Case {
        const char* typed;
        int64_t selected;
    };
    // A minus sign has no effect, so -5 selects 5. 50 is cut to the 10 free entries, and text
    // without digits counts as 0. The last case leaves the selector at 0, which the refused buy
    // below relies on.
    for (const Case& c : std::vector<Case>{{"-5", 5}, {"50", 10}, {"3", 3}, {"abc", 0}, {"0", 0}}) {
        typeInto(view, "editNum", c.typed);
        EXPECT_EQ(detail.selector(), c.selected) << c.typed;
        EXPECT_EQ(text(detail, "txtNum"), std::to_string(c.selected)) << c.typed;
        // The label must be back once typing ends, or the number selected would stay hidden behind
        // the edit box.
        EXPECT_TRUE(part(detail, "txtNum").visible()) << c.typed;
    }
    tapOn(part(detail, "btnBuy"));
    EXPECT_EQ(tips(0.1), std::vector<std::string>{_T("FUND_JOIN_NO_BUY_NUM")});
    // From 0 Reduce selects one entry; at one it stays.
    tapOn(part(detail, "btnReduce"));
    EXPECT_EQ(detail.selector(), 1);
    tapOn(part(detail, "btnReduce"));
    EXPECT_EQ(detail.selector(), 1);

    tapOn(part(detail, "btnBack"));
    EXPECT_FALSE(shown(detail));
    EXPECT_TRUE(shown(part(view, "listShopItems")));
}

TEST_F(FundViewTest, SelectAllBeyondTheCardsAsksFirst) {
    FundView& view = open();
    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    showItems({{.itemId = 7, .title = "金条", .round = 1, .count = 20, .maxJoinNum = 100}});
    tapOn(part(view, "pnlShopItem1"));
    FundShopDetail& detail = detailOf(view);

    role.setTreasure(100);
    // 100 - 20 = 80 entries are free and 100 cards cover them, so they are selected without a
    // question.
    tapOn(part(detail, "btnSelectAll"));
    EXPECT_EQ(openAlert(), nullptr);
    EXPECT_EQ(detail.selector(), 80);

    // Moves the selector to 79, a value that neither the free entries (80) nor the cards (30)
    // would give. Cancel must leave exactly this number.
    tapOn(part(detail, "btnReduce"));
    role.setTreasure(30);
    tapOn(part(detail, "btnSelectAll"));
    answerAlert(false);
    EXPECT_EQ(detail.selector(), 79);
    tapOn(part(detail, "btnSelectAll"));
    answerAlert(true);
    // OK selects as many entries as there are cards, one card for each: 30 here, and 0 in the next
    // step when none are left.
    EXPECT_EQ(detail.selector(), 30);
    role.setTreasure(0);
    tapOn(part(detail, "btnSelectAll"));
    answerAlert(true);
    EXPECT_EQ(detail.selector(), 0);
}

TEST_F(FundViewTest, TheSelectAllBoxAnsweredAfterTheWindowClosedChangesNothing) {
    FundView& view = open();
    // Five cards against 80 free entries make sure that the question is asked.
    ctrls().get<RoleCtrl>().getModel().setTreasure(5);
    showItems({{.itemId = 7, .title = "金条", .round = 1, .count = 20, .maxJoinNum = 100}});
    tapOn(part(view, "pnlShopItem1"));
    tapOn(part(detailOf(view), "btnSelectAll"));
    ASSERT_NE(openAlert(), nullptr);
    fixture.viewMgr().close(FUND_VIEW);
    advance(0.1, 1.0 / 60);
    EXPECT_FALSE(fixture.viewMgr().isOpen(FUND_VIEW));
    // The box may go with its window or outlive it; the test accepts both. If it is still there,
    // OK is tapped, and the answer must not reach the detail that has gone.
    if (openAlert()) answerAlert(true);
    advance(0.1, 1.0 / 60);
    EXPECT_EQ(openAlert(), nullptr);
}

TEST_F(FundViewTest, AFullRoundSelectsNothingAndRefusesTheBuy) {
    FundView& view = open();
    showItems({{.itemId = 7, .title = "金条", .round = 1, .count = 50, .maxJoinNum = 50}});
    tapOn(part(view, "pnlShopItem1"));
    FundShopDetail& detail = detailOf(view);
    EXPECT_EQ(detail.selector(), 0);
    tapOn(part(detail, "btnBuy"));
    // The selector is 0 as well, yet the tip is the one for a full round: that check comes before
    // the one for an empty selection.
    EXPECT_EQ(tips(0.1), std::vector<std::string>{_T("FUND_JOIN_FULL")});
}

TEST_F(FundViewTest, JoinsMoveTheBarAndTheOneThatFillsTheRoundReopensTheNextRound) {
    // Without a saved contact the join would be refused and lead to the contact tab, as another
    // test shows.
    serverRole().contact = SAMPLE_CONTACT;
    serverRole().treasure = 20;
    ctrls().get<FundCtrl>();
    FundView& view = open();
    tapOn(part(view, "pnlShopItem3"));
    FundShopDetail& detail = detailOf(view);
    ASSERT_EQ(detail.record()->itemId, SMALL_ITEM);
    // Raises the selection from 1 to 2, so the bar goes from 3 to 5 of 10 and the role pays 2 of
    // its 20 cards. After the join the selector is back at 1.
    tapOn(part(detail, "btnAdd"));
    tapOn(part(detail, "btnBuy"));
    roundTrip();
    EXPECT_EQ(tips(0.1), std::vector<std::string>{_T("FUND_JOIN_SUC")});
    EXPECT_EQ(text(part(view, "pnlShopItem3"), "txtPercent"), "5/10");
    EXPECT_EQ(detail.joinBar().getPercent(), 50);
    EXPECT_EQ(detail.selector(), 1);
    EXPECT_EQ(serverRole().treasure, 18);

    // Exactly the 5 entries left: 5 + 5 = 10 fills the round.
    typeInto(view, "editNum", "5");
    tapOn(part(detail, "btnBuy"));
    roundTrip();
    // The round trip brings the join's result; the prizes of the new round need a further answer
    // before the detail can show them.
    answered();
    ASSERT_TRUE(shown(detail));
    EXPECT_EQ(detail.record()->itemId, SMALL_ITEM);
    // The running round was 3, so the detail must move on to round 4 by itself, with no entries
    // taken and the same item still open.
    EXPECT_EQ(detail.record()->round, 4);
    EXPECT_EQ(detail.record()->count, 0);
    EXPECT_EQ(detail.joinBar().getPercent(), 0);
    EXPECT_EQ(text(part(view, "pnlShopItem3"), "txtPercent"), "0/10");
    shots.shoot("fund_detail");
}

TEST_F(FundViewTest, AJoinWithoutAContactLeadsToTheContactTab) {
    // Enough cards for the one entry selected, so that the missing contact is the reason for the
    // refusal.
    serverRole().treasure = 20;
    FundView& view = open();
    tapOn(part(view, "pnlShopItem1"));
    tapOn(part(detailOf(view), "btnBuy"));
    roundTrip();
    ASSERT_NE(openAlert(), nullptr);
    answerAlert(true);
    EXPECT_EQ(view.currentTab(), FundView::CONTACT);
    EXPECT_TRUE(shown(view.contentPanel(FundView::CONTACT)));
    ASSERT_NE(view.contactView(), nullptr);
    // The form must sit inside the tab's own panel; a visible panel alone would not prove that it
    // was put there.
    EXPECT_EQ(view.contactView()->parent(), &view.contentPanel(FundView::CONTACT));
    EXPECT_FALSE(shown(view.contentPanel(FundView::SHOP)));
    EXPECT_TRUE(part(view, "tabItem4").child("imgSelected")->visible());
    EXPECT_FALSE(part(view, "tabItem1").child("imgSelected")->visible());
}

TEST_F(FundViewTest, PastRoundsLeadToTheFormulaAndBack) {
    FundView& view = open();
    tapOn(part(view, "pnlShopItem3"));
    FundShopDetail& detail = detailOf(view);
    tapOn(part(detail, "btnRecord"));
    answered();
    FundDetailRecords& past = view.shopView()->pastRounds();
    ASSERT_TRUE(shown(past));
    EXPECT_FALSE(shown(detail));
    // Two rounds are finished, with round 2 in the first row. The formula button shows on that row
    // and not on the other.
    const auto rows = past.rows();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(text(*rows[0], "txtRound"), fmt::sprintf(_T("FUND_DETAIL_RECORD_ROUND"), "2"));
    EXPECT_TRUE(ViewBase::needChild(*rows[0], "btnCalInfo").visible());
    EXPECT_FALSE(ViewBase::needChild(*rows[1], "btnCalInfo").visible());
    EXPECT_FALSE(past.waiting());

    tapOn(ViewBase::needChild(*rows[0], "btnCalInfo"));
    answered();
    FundFormula& formula = view.shopView()->formula();
    ASSERT_TRUE(shown(formula));
    EXPECT_FALSE(shown(past));
    const auto& records = formula.recordRows();
    // The record rows exist as soon as the answer is in, even while their panel is folded; the tap
    // on pnlShow opens and folds it without asking the server again.
    ASSERT_EQ(records.size(), FundHall::formulaRecords);
    EXPECT_FALSE(formula.recordsOpen());
    EXPECT_FALSE(shown(part(formula, "pnlRecords")));
    tapOn(part(formula, "pnlShow"));
    EXPECT_TRUE(formula.recordsOpen());
    // The first record lowest, the header above the last.
    EXPECT_LT(records[0]->y(), records[1]->y());
    EXPECT_GT(part(formula, "pnlRecordTitle").y(), records.back()->y());
    shots.shoot("fund_formula");
    tapOn(part(formula, "pnlShow"));
    EXPECT_FALSE(formula.recordsOpen());

    // The formula goes back to the panel it was opened from: here the past rounds, and further
    // below the detail.
    tapOn(part(formula, "btnBack"));
    EXPECT_TRUE(shown(past));
    tapOn(part(past, "btnBack"));
    EXPECT_TRUE(shown(detail));
    EXPECT_FALSE(shown(past));

    // From the detail the formula explains A and C alone; back goes to the detail only.
    tapOn(part(detail, "btnFormula"));
    ASSERT_TRUE(shown(formula));
    EXPECT_EQ(text(part(formula, "pnlCal1"), "txtResult"), "");
    // The steps that need a finished round are folded away by a vertical scale of 0, which is why
    // the scale is checked here.
    EXPECT_EQ(part(formula, "pnlCal2").scaleY(), 0);
    EXPECT_EQ(part(formula, "pnlCal4").scaleY(), 0);
    tapOn(part(formula, "btnBack"));
    EXPECT_TRUE(shown(detail));
    EXPECT_FALSE(shown(past));
}

TEST_F(FundViewTest, TheLatestDrawsCountDownAndFilterByTheCheckBox) {
    FundView& view = open();
    tapOn(part(view, "tabItem2"));
    answered();
    FundLatestView* latest = view.latestView();
    ASSERT_NE(latest, nullptr);
    ASSERT_TRUE(shown(*latest));
    EXPECT_FALSE(shown(*view.shopView()));

    // One row with 3 s left and one already drawn, put in directly so that the time is known. A
    // row shows either its countdown or its winner.
    model().setLastFinishRecords({{.itemId = 1, .round = 2, .title = "智能手机", .winNickname = "海鸥", .leftTime = 3},
                                  {.itemId = 2, .round = 2, .title = "金条", .winNickname = "潮汐", .leftTime = 0}});
    auto rows = latest->rows();
    ASSERT_EQ(rows.size(), 2U);
    const std::string countdown = fmt::sprintf(_T("FUND_LATEST_LEFT_TIME"), "00:00:03");
    EXPECT_EQ(text(*rows[0], "txtLeftTime"), countdown);
    EXPECT_FALSE(ViewBase::needChild(*rows[0], "txtWinName").visible());
    EXPECT_TRUE(ViewBase::needChild(*rows[1], "txtWinName").visible());
    EXPECT_FALSE(ViewBase::needChild(*rows[1], "pnlLeftTime").visible());
    // Time alone moves the countdown: 3 s become 2, and after 2 s more the first row changes to
    // its winner with no new answer from the server.
    advance(1.0, 1.0 / 30);
    EXPECT_EQ(text(*rows[0], "txtLeftTime"), fmt::sprintf(_T("FUND_LATEST_LEFT_TIME"), "00:00:02"));
    advance(2.0, 1.0 / 30);
    EXPECT_FALSE(ViewBase::needChild(*rows[0], "pnlLeftTime").visible());
    EXPECT_TRUE(ViewBase::needChild(*rows[0], "txtWinName").visible());

    EXPECT_TRUE(model().isShowReal());
    // The tap goes to the panel around the box, and must change the box and the model together.
    // The list is then asked for again, which is why the answer is awaited before the rows are
    // read.
    tapOn(part(*latest, "pnlShowType"));
    answered();
    EXPECT_FALSE(part<CheckBox>(*latest, "chkShow").selected());
    EXPECT_FALSE(model().isShowReal());
    EXPECT_FALSE(latest->rows().empty());
    shots.shoot("fund_latest");
}

TEST_F(FundViewTest, ThePastRoundsOfALatestRowStopTheirSpinnersOnAPictureOfAList) {
    // Set before the window opens, so that its first downloads already fail and the spinners have
    // something to wait for.
    server.state().prizeImages().setFault(PrizeImages::Fault::missing);
    FundView& view = open();
    tapOn(part(view, "tabItem2"));
    answered();
    FundLatestView& latest = *view.latestView();
    // Only the earlier players have won so far.
    EXPECT_TRUE(latest.rows().empty());
    tapOn(part(latest, "pnlShowType"));
    answered();
    auto rows = latest.rows();
    ASSERT_FALSE(rows.empty());
    // The argument is the row's place in the list, 0 for the first, while the grid's waiting takes
    // an item id.
    EXPECT_TRUE(latest.waiting(0));
    tapOn(ViewBase::needChild(*rows[0], "btnPast"));
    answered();
    FundDetailRecords& past = latest.pastRounds();
    ASSERT_TRUE(shown(past));
    EXPECT_FALSE(shown(part(latest, "listLatest")));
    EXPECT_TRUE(past.waiting());
    // The grid, hidden on its tab, opened nothing for it.
    EXPECT_FALSE(shown(view.shopView()->pastRounds()));

    // A list's row fetches the picture again, without an item: the panel knows it by its md5.
    server.state().prizeImages().setFault(PrizeImages::Fault::none);
    // The item is looked up for its picture's address; the md5 comes from the panel, because that
    // is what the finished download is matched by.
    const FundHall::Item* item = server.state().fund().find(static_cast<int32_t>(past.item().itemId));
    ASSERT_NE(item, nullptr);
    ctrls().get<FundCtrl>().downloadImage(
        {.image = PrizeImages::url(server.webBase(), item->picture), .md5 = past.item().md5});
    answered();
    EXPECT_FALSE(past.waiting());
    // One download serves both places: the past rounds' panel and the row of the list behind it.
    EXPECT_FALSE(latest.waiting(0));

    tapOn(part(past, "btnBack"));
    EXPECT_TRUE(shown(part(latest, "listLatest")));
    EXPECT_FALSE(shown(past));
}

TEST_F(FundViewTest, OwnRoundsUnderTheirSubTabsAndTheEntryNumbers) {
    serverRole().contact = SAMPLE_CONTACT;
    serverRole().treasure = 20;
    FundView& view = open();
    tapOn(part(view, "pnlShopItem4"));
    // The selector starts at 1, so eight taps make nine entries.
    for (int i = 0; i < 8; ++i) tapOn(part(detailOf(view), "btnAdd"));
    tapOn(part(detailOf(view), "btnBuy"));
    roundTrip();
    // Takes the join's tip away with its result unread; this test is about the rounds.
    tips(0.1);

    tapOn(part(view, "tabItem3"));
    answered();
    FundRecordsView& records = *view.recordsView();
    EXPECT_EQ(records.currentSub(), FundRecordsView::RUNNING);
    auto rows = records.rows();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_FALSE(part(records, "txtNullTip").visible());
    // The 3 entries taken before and the 9 bought make 12 of 20, so the bar stands at 60 and 8
    // remain.
    EXPECT_EQ(ViewBase::needChild<ProgressBar>(*rows[0], "barJoinNum").percent(), 60);
    EXPECT_EQ(text(*rows[0], "txtRemain"), fmt::sprintf(_T("FUND_RECORDS_REMAIN"), "8"));
    shots.shoot("fund_records");

    tapOn(*rows[0]);
    AlertView* box = openAlert();
    ASSERT_NE(box, nullptr);
    const HTMLLabel* numbers = nullptr;
    // Walks the whole box with a stack of its own, because the label's depth and name are not
    // fixed here. The numbers' label is known by the double space between its entries.
    std::vector<Node*> stack{box};
    while (!stack.empty()) {
        Node* at = stack.back();
        stack.pop_back();
        if (auto* label = dynamic_cast<const HTMLLabel*>(at);
            label && label->getString().find("  ") != std::string::npos)
            numbers = label;
        for (const auto& child : at->children()) stack.push_back(child.get());
    }
    ASSERT_NE(numbers, nullptr);
    // The first three numbers belong to the entries taken earlier, so these nine run from 4 to 12
    // above ten million.
    EXPECT_EQ(numbers->getString(), FundRecordsView::numbersMarkup({10000004, 10000005, 10000006, 10000007, 10000008,
                                                                    10000009, 10000010, 10000011, 10000012}));
    answerAlert(true);

    // Nine numbers make three lines: four, four and one.
    EXPECT_EQ(FundRecordsView::numbersMarkup({1, 2, 3, 4, 5, 6, 7, 8, 9}), "1  2  3  4  <br/>5  6  7  8  <br/>9  ");

    // The round joined above is still running, so nothing is won or finished yet; both lists stay
    // empty and the tip for an empty list shows.
    tapOn(part(records, "tabAwards"));
    answered();
    EXPECT_EQ(records.currentSub(), FundRecordsView::AWARDS);
    EXPECT_TRUE(records.rows().empty());
    EXPECT_TRUE(part(records, "txtNullTip").visible());
    EXPECT_TRUE(part<CheckBox>(records, "tabAwards").selected());
    EXPECT_FALSE(part<CheckBox>(records, "tabRunning").selected());

    // A late answer of the running rounds is not drawn under the won ones.
    model().setRecordsData(std::vector<FundRunningRound>{{.round = 3, .title = "无线耳机", .maxJoinNum = 20}});
    EXPECT_TRUE(records.rows().empty());

    tapOn(part(records, "tabFinish"));
    answered();
    EXPECT_EQ(records.currentSub(), FundRecordsView::FINISH);
    EXPECT_TRUE(records.rows().empty());

    // Another visit of the tab starts again on the running rounds.
    tapOn(part(view, "tabItem1"));
    answered();
    tapOn(part(view, "tabItem3"));
    answered();
    EXPECT_EQ(records.currentSub(), FundRecordsView::RUNNING);
    EXPECT_EQ(records.rows().size(), 1U);
}

TEST_F(FundViewTest, TheWindowClosedWhileAnswersAreOnTheirWayHearsNothing) {
    auto& view = fixture.viewMgr().show(FUND_VIEW);
    (void)view;
    // Closed before any answer is awaited, so the answers arrive when the window is gone. They
    // must neither reach it nor open it again.
    fixture.viewMgr().close(FUND_VIEW);
    answered();
    advance(0.5, 1.0 / 30);
    EXPECT_FALSE(fixture.viewMgr().isOpen(FUND_VIEW));
}

TEST_F(FundViewTest, TheHudIconOpensTheWindow) {
    // Goes through the icon instead of the view manager, so it covers the link between the two
    // that the other tests pass by.
    openIconWindow(iconViews::FUND_VIEW);
    answered();
    EXPECT_TRUE(fixture.viewMgr().isOpen(FUND_VIEW));
}

}  // namespace
}  // namespace ondavel::test
