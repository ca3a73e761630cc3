// The player's own lucky-bag prizes against the local server: one row per record in the server's order, dated year
// first, and the two states apart.
#include "app/views/lucky_bag/my_lucky_records.h"

#include <gtest/gtest.h>

#include "app/ctrls/lucky_bag_ctrl.h"
#include "app/views/component/prize_records_popup.h"
#include "devserver/role_record.h"
#include "engine/engine.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// 5 March 2018, 14:03:27 UTC.
constexpr int64_t kMarch5 = 1'520'258'607;

// The server's role supplies the records, the window asks for them on opening, and rows() reads
// the list back as plain text. Nothing is put into the client's model by hand.
class MyLuckyRecordsTest : public ServerTest {
protected:
    MyLuckyRecords& open() {
        // The cast to a reference throws when the window is of another type, so a wrong
        // registration fails here.
        auto& view = dynamic_cast<MyLuckyRecords&>(fixture.viewMgr().show(LUCKY_BAG_RECORD));
        roundTrip();
        return view;
    }
    // Collects award, time and state from each row, in list order. Children are found by name, so
    // the layout may change as long as these names stay.
    static std::vector<std::vector<std::string>> rows(const MyLuckyRecords& view) {
        std::vector<std::vector<std::string>> out;
        for (Node* row : view.list().items()) {
            std::vector<std::string> texts;
            for (const char* name : {"txtAward", "txtTime", "txtState"})
                texts.push_back(dynamic_cast<Text*>(ViewBase::seekChild(row, name))->text());
            out.push_back(texts);
        }
        return out;
    }
};

TEST_F(MyLuckyRecordsTest, ShowsEachRecordInTheServersOrderAndAppendsAtEachOpening) {
    // The window prints local time. Subtracting the machine's offset makes the printed hour
    // 14:03:27 in any time zone: at UTC+2 the stored moment is two hours earlier and is shown two
    // hours later.
    const int utc = engine().clock().utcOffsetSeconds();
    // Status 1 reads as not yet granted, while 2 and 0 both read as granted. The two identical
    // records must stay two rows, and the 86400 s added to the last one move its date to 6 March.
    serverRole().luckyBagPrizes = {{.goodsName = "50000金币", .time = kMarch5 - utc, .status = 1},
                                   {.goodsName = "夺宝卡x2", .time = kMarch5 - utc, .status = 2},
                                   {.goodsName = "夺宝卡x2", .time = kMarch5 - utc, .status = 2},
                                   {.goodsName = "Crit(12小时)", .time = kMarch5 - utc + 86400, .status = 0}};
    MyLuckyRecords& view = open();
    const std::vector<std::vector<std::string>> expected{
        {"50000金币", "2018-03-05 14:03:27", "未发放"},
        {"夺宝卡x2", "2018-03-05 14:03:27", "已发放"},
        {"夺宝卡x2", "2018-03-05 14:03:27", "已发放"},
        {"Crit(12小时)", "2018-03-06 14:03:27", "已发放"},
    };
    EXPECT_EQ(rows(view), expected);
    Node* first = view.list().items().front();
    EXPECT_EQ(dynamic_cast<Text*>(ViewBase::seekChild(first, "txtState"))->textColor(),
              PrizeRecordsPopup::FIRST_STATE_COLOR);
    // The fourth row has status 0, so this also shows that 0 takes the colour of the granted
    // state.
    EXPECT_EQ(dynamic_cast<Text*>(ViewBase::seekChild(view.list().items()[3], "txtState"))->textColor(),
              PrizeRecordsPopup::SECOND_STATE_COLOR);
    EXPECT_EQ(dynamic_cast<Text*>(ViewBase::seekChild(first, "txtTime"))->textColor(), PrizeRecordsPopup::TIME_COLOR);
    run(0.5);
    Shots().shoot("lucky_bag_record", {242, 128, 540, 380});

    // Shown again while open: no new request.
    fixture.viewMgr().show(LUCKY_BAG_RECORD);
    roundTrip();
    // Four rows, not eight: showing an open window again must not fetch and append the records a
    // second time.
    EXPECT_EQ(rows(view).size(), 4U);
    // Another answer appends.
    ctrls().get<LuckyBagCtrl>().getGoodsRecords();
    roundTrip();
    // The answer is added to the rows already there without comparing them, so four records become
    // eight rows.
    EXPECT_EQ(rows(view).size(), 8U);
}

TEST_F(MyLuckyRecordsTest, AnEmptyListLeavesTheHeaders) {
    // No prizes are given to the role, so the server answers with an empty list.
    MyLuckyRecords& view = open();
    EXPECT_TRUE(rows(view).empty());
    EXPECT_EQ(part<Text>(view, "txtAwardTitle").text(), "奖品");
    EXPECT_EQ(view.getTxtTitle()->text(), "我的奖品");
}

TEST_F(MyLuckyRecordsTest, TheDayMonthFormOfTheOtherGames) {
    // A local subclass is enough to reach the other date form. The popup is built but not shown,
    // since formatting needs no window.
    struct Records : PrizeRecordsPopup {
        Records() : PrizeRecordsPopup("LUCKY_BAG_MY_AWARDS", DAY_MONTH_YEAR) {}
    } records;
    // The same moment and offset correction as above, now with the day first and the month as a
    // word.
    EXPECT_EQ(records.formatTime(kMarch5 - engine().clock().utcOffsetSeconds()), "05 Mar 2018 14:03:27");
}

}  // namespace
}  // namespace ondavel::test
