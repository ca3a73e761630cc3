/*
 * Prepares the treasure hunt's gallery stage: it gives the app a session and a role with a card
 * balance, has ctrls() build a controller that answers the player's own requests locally, then
 * registers the stage's tabs. The controller keeps the last shop list its model announced and
 * builds the latest, running, finished and won rounds out of it, so before that list has come
 * those answers are empty. The role and the factory are set before the tabs, whose callbacks reach
 * the controller through ctrls() or act on the view's panels.
 */
#include "app/views/fund/fund_sample.h"

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/ctrls/fund_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/fund/fund_detail_records.h"
#include "app/views/fund/fund_formula.h"
#include "app/views/fund/fund_latest_view.h"
#include "app/views/fund/fund_records_view.h"
#include "app/views/fund/fund_shop_detail.h"
#include "app/views/fund/fund_shop_view.h"
#include "app/views/fund/fund_view.h"
#include "lib/session/session.h"

namespace ondavel {
namespace {

constexpr int32_t SAMPLE_ROLE_ID = 10086;
// The card balance that select-all in the prize detail compares with: 200 free entries are taken
// at once, while 300 are more than 268 and bring up the alert.
constexpr int64_t SAMPLE_CARDS = 268;

// The local server's prizes and drawn rounds are its own; the player's own rounds, the latest draws and the saved
// contact, which it keeps per role, are answered here with the same prizes' pictures.
class SampleFundCtrl : public FundCtrl {
public:
    // The list is heard through the controller's own model, whichever call asked for it; a later
    // list replaces the former copy.
    SampleFundCtrl() {
        getModel().addEventListener(FundModel::EVENT_SHOP_DATA, lifetime(),
                                    [this](const std::vector<FundItem>& items) { _items = items; });
    }
    void getAddressInfo() override {
        getModel().setAddressInfo({.phoneNum = "13800001111",
                                   .name = "林小鱼",
                                   .province = "浙江省",
                                   .city = "舟山市",
                                   .address = "定海区海港路 8 号 3 幢 201 室",
                                   .qq = "2468013"});
    }
    void getLastFinishRounds(bool showReal) override {
        getModel().setShowReal(showReal);
        std::vector<FundLatestRound> rounds;
        const char* winners[] = {"深海渔夫", "Nelayan", "浪里白条", "珊瑚船长", "Pelaut"};
        // The winners repeat after five items through the remainder, and winJoinNum climbs by 7:
        // 3, 10, 17. The first round alone has time left, 27; the others are given 0.
        for (size_t i = 0; i < _items.size(); ++i) {
            const FundItem& item = _items[i];
            rounds.push_back({.itemId = item.itemId,
                              .round = item.round - 1,
                              .title = item.title,
                              .winJoinNum = static_cast<int64_t>(3 + i * 7),
                              .maxJoinNum = item.maxJoinNum,
                              .winNickname = winners[i % std::size(winners)],
                              .endTime = "2026-12-2" + std::to_string(i) + " 20:1" + std::to_string(i),
                              .leftTime = i == 0 ? 27 : 0,
                              .image = item.image,
                              .md5 = item.md5});
        }
        getModel().setLastFinishRecords(rounds);
    }
    void getRoleRunRounds() override {
        std::vector<FundRunningRound> rounds;
        rounds.reserve(_items.size());
        // The four numbers in cardNums agree with joinNum, and leftNum follows the item's count:
        // with 100 entries of which 40 are taken, 60 are left.
        for (const FundItem& item : _items)
            rounds.push_back({.round = item.round,
                              .title = item.title,
                              .joinNum = 4,
                              .maxJoinNum = item.maxJoinNum,
                              .leftNum = item.maxJoinNum - item.count,
                              .image = item.image,
                              .md5 = item.md5,
                              .cardNums = {10000003, 10000011, 10000012, 10000027}});
        getModel().setRecordsData(rounds);
    }
    void getRoleFinishRounds() override {
        std::vector<FundFinishedRound> rounds;
        rounds.reserve(_items.size());
        // The round before the listed one serves as the finished one. The division drops the
        // remainder, so 100 entries give the winning number 10000033.
        for (const FundItem& item : _items)
            rounds.push_back({.round = item.round - 1,
                              .title = item.title,
                              .joinNum = 6,
                              .winJoinNum = 18,
                              .maxJoinNum = item.maxJoinNum,
                              .winNickname = "浪里白条",
                              .winNum = 10000000 + item.maxJoinNum / 3,
                              .endTime = "2026-12-27 21:05",
                              .image = item.image,
                              .md5 = item.md5});
        getModel().setRecordsData(rounds);
    }
    void getRoleLuckyRounds() override {
        std::vector<FundWonRound> rounds;
        const char* states[] = {"已发货", "待发货"};
        // The limit of 2 keeps states[i] inside its array; a list with one item gives one round.
        for (size_t i = 0; i < _items.size() && i < 2; ++i)
            rounds.push_back({.round = _items[i].round - 2,
                              .title = _items[i].title,
                              .winJoinNum = 12,
                              .maxJoinNum = _items[i].maxJoinNum,
                              .winNum = 10000008,
                              .endTime = "2026-12-2" + std::to_string(i + 1) + " 19:30",
                              .status = states[i],
                              .image = _items[i].image,
                              .md5 = _items[i].md5});
        getModel().setRecordsData(rounds);
    }

    // The first prize of the last list; 0 before one came.
    int64_t firstItemId() const { return _items.empty() ? 0 : _items.front().itemId; }

private:
    std::vector<FundItem> _items;
};

// The cast gives null when the registered controller is another FundCtrl; the id is then 0, as it
// is before a list has come. openItem() does nothing for an id that no card has.
int64_t firstItem(FundView&) {
    const auto* sample = dynamic_cast<const SampleFundCtrl*>(&ctrls().get<FundCtrl>());
    return sample ? sample->firstItemId() : 0;
}

}  // namespace

NoParams fundSample(GalleryStage& stage) {
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    role.setRoleId(SAMPLE_ROLE_ID);
    role.setTreasure(SAMPLE_CARDS);
    ctrls().setFactory<FundCtrl>([] { return std::make_unique<SampleFundCtrl>(); });

    stage.tab<FundView>("detail", [](FundView& view) { view.shopView()->openItem(firstItem(view)); });
    stage.tab<FundView>("past", [](FundView& view) { ctrls().get<FundCtrl>().getHistoryRounds(firstItem(view)); });
    // reset() clears away panels left open by another tab. The empty detail is also what the
    // formula button of the prize detail sets: the formula without a calculated round.
    stage.tab<FundView>("formula_explained", [](FundView& view) {
        view.shopView()->reset();
        ctrls().get<FundCtrl>().getModel().setCalDetail(std::nullopt);
    });
    stage.tab<FundView>("formula", [](FundView& view) {
        // Hidden first, so that the formula of an earlier tab does not stay on screen until the
        // calculation arrives; the shop view shows the panel again on EVENT_FORMULA_DATA.
        view.shopView()->formula().setVisible(false);
        ctrls().get<FundCtrl>().getLuckyCardCalDetail(firstItem(view), 2);
    });
    stage.tab<FundView>("formula_records", [](FundView& view) { view.shopView()->formula().toggleRecords(); });
    stage.tab<FundView>("latest", [](FundView& view) { view.selectTab(FundView::LATEST); });
    stage.tab<FundView>("records", [](FundView& view) { view.selectTab(FundView::RECORD); });
    stage.tab<FundView>("records_finish",
                        [](FundView& view) { view.recordsView()->selectSub(FundRecordsView::FINISH); });
    stage.tab<FundView>("records_won", [](FundView& view) { view.recordsView()->selectSub(FundRecordsView::AWARDS); });
    stage.tab<FundView>("contact", [](FundView& view) { view.selectTab(FundView::CONTACT); });
    // The box is opened by a static method and takes nothing from the view. Nine numbers match the
    // joinNum of 9 and, four to a line, fill two lines and leave one on the third.
    stage.tab<FundView>("numbers", [](FundView&) {
        FundRecordsView::showNumbers(
            3, "无线耳机", 9,
            {10000004, 10000005, 10000006, 10000007, 10000008, 10000009, 10000010, 10000011, 10000012});
    });
    return {};
}

}  // namespace ondavel
