// The treasure hunt's services against the local server: the web methods' replies reaching the model, the join and
// the exchange on the game server, and the contact, which never reaches the log.
#include "app/ctrls/fund_ctrl.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/errors/errmsg.h"
#include "app/errors/fund_error.h"
#include "app/errors/game_error.h"
#include "app/messages/m_fund.h"
#include "app/views/component/alert_view.h"
#include "app/views/component/request_overlay.h"
#include "app/views/view_mgr.h"
#include "devserver/fund_hall.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/engine.h"
#include "lib/rich_text/html_label.h"
#include "support/all_log_lines.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/web_server_test.h"

namespace ondavel::test {
namespace {

// The prize whose rounds hold 10 entries, 3 of them taken when the server starts.
constexpr int32_t SMALL_ITEM = 3;
const ViewName<NoParams> EXCHANGE_CONTACT{"EXCHANGE_CONTACT_VIEW"};

class FundCtrlTest : public ServerTest {
protected:
    // The base set-up comes first, as the server must exist before its address and key can be
    // read.
    void SetUp() override {
        ServerTest::SetUp();
        global().SHOP_URL = server.webBase() + "api.php";
        global().API_KEY = server.apiKey();
        ctrls().get<LoginCtrl>().getModel().setServerId(1);
    }

    // The fund controller made as the login makes it, once the role is known, and its contact events.
    FundModel& fundFor(int32_t role) {
        // The role id is set before the first get<FundCtrl>(), which makes the controller: one
        // made earlier would work for no role.
        ctrls().get<RoleCtrl>().getModel().setRoleId(role);
        FundModel& model = ctrls().get<FundCtrl>().getModel();
        // Each contact event adds to heard, so tests can count the events as well as read them.
        model.addEventListener(FundModel::EVENT_ADDRESS_DATA, listening,
                               [this](const AddressInfo& info) { heard.push_back(info); });
        return model;
    }
    FundCtrl& fund() { return ctrls().get<FundCtrl>(); }
    // Until the web call has been answered and its spinner is gone.
    void answered() {
        // The assertion in this helper ends just the helper; after a timeout the test goes on and
        // fails at its next check.
        ASSERT_TRUE(pumpUntil([&] { return fixture.app().http().pendingCount() == 0; }, true));
    }
    // The last payload of `event` heard from now on.
    template <class Payload>
    std::optional<Payload>& hear(const ModelEvent<Payload>& event) {
        // The listener and _slots share the slot, so the returned reference stays valid until the
        // fixture goes. It is empty until the event comes, and a later event overwrites the value.
        auto slot = std::make_shared<std::optional<Payload>>();
        fund().getModel().addEventListener(event, listening, [slot](const Payload& data) { *slot = data; });
        // Stored as a pointer to void so that slots of different payload types fit one list; the
        // shared_ptr still destroys each with its real type.
        _slots.push_back(slot);
        return *slot;
    }
    const FundHall& hall() { return server.state().fund(); }
    AlertView* openAlert() {
        // A box that has been closed may still be a child of the layer, so closed ones are passed
        // over. Null means that no alert is open.
        for (const auto& child : fixture.viewMgr().layer(ViewMgr::Layer::alert).children())
            if (auto* box = dynamic_cast<AlertView*>(child.get()); box && !box->closed()) return box;
        return nullptr;
    }
    // Every rich text the box shows.
    static std::vector<std::string> textsOf(Node& node) {
        // Goes down the whole tree, a node before its children, so a label is found however deeply
        // the box nests it.
        std::vector<std::string> texts;
        if (auto* label = dynamic_cast<const HTMLLabel*>(&node)) texts.push_back(label->getString());
        for (const auto& child : node.children())
            for (auto& text : textsOf(*child)) texts.push_back(std::move(text));
        return texts;
    }
    static bool shows(Node& node, const std::string& text) {
        // The whole text of a label must match; a part of it is not enough.
        const auto texts = textsOf(node);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::vector<AddressInfo> heard;
    // Ends with the fixture and takes with it the listeners registered under it.
    Lifetime listening;

private:
    std::vector<std::shared_ptr<void>> _slots;
};

TEST_F(FundCtrlTest, TheSavedContactOfTheRoleBecomesTheModels) {
    // Put straight into the server's record, so the model can learn of it only through the web
    // reply.
    serverRole().contact = SAMPLE_CONTACT;
    FundModel& model = fundFor(roleId);
    fund().getAddressInfo();
    answered();
    ASSERT_NE(model.getAddressInfo(), nullptr);
    EXPECT_EQ(model.getAddressInfo()->city, "舟山");
    EXPECT_EQ(model.getAddressInfo()->phoneNum, "13800001111");
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].address, "海港路 8 号");
    EXPECT_TRUE(model.checkAddress());
}

TEST_F(FundCtrlTest, ARoleWithoutAContactHasNone) {
    FundModel& model = fundFor(roleId);
    fund().getAddressInfo();
    answered();
    EXPECT_EQ(model.getAddressInfo(), nullptr);
    EXPECT_FALSE(model.checkAddress());
    // Having no contact is a normal answer: it raises no event and, as the next check shows, no
    // tip.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(tips(0.1).empty());
}

TEST_F(FundCtrlTest, ARefusalShowsItsTipAndSavesNothing) {
    // A controller made before the login set the role names none, which the server refuses.
    FundModel& model = fundFor(0);
    fund().saveAddressInfo({.phoneNum = "13800001111", .name = "林小鱼"});
    answered();
    EXPECT_EQ(model.getAddressInfo(), nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(tips(0.1), std::vector<std::string>{_T("INVALID_ARG")});
}

TEST_F(FundCtrlTest, AFailedLatestListLeavesTheShowRealFlag) {
    // Calls signed with another key are refused, whatever they ask.
    global().API_KEY = "another key";
    FundModel& model = fundFor(roleId);
    auto& latest = hear(FundModel::EVENT_LATEST_RECORDS);
    fund().getLastFinishRounds(false);
    answered();
    // The call asked for false but failed, and the flag stays true. It follows an answer that
    // succeeded, not the request.
    EXPECT_TRUE(model.isShowReal());
    EXPECT_FALSE(latest.has_value());
    EXPECT_EQ(tips(0.1), std::vector<std::string>{_T("INVALID_ARG")});
}

TEST_F(FundCtrlTest, AControllerDroppedBeforeTheAnswerHearsNothing) {
    serverRole().contact = SAMPLE_CONTACT;
    fundFor(roleId);
    fund().getAddressInfo();
    // The reset comes while the call is still under way, so the answer arrives with no controller
    // to take it.
    ctrls().reset();
    answered();
    EXPECT_TRUE(heard.empty());
    // The spinner belongs to the call and not to the controller, so it must go away even when
    // nobody hears the answer.
    EXPECT_FALSE(fixture.viewMgr().getRequestView().visible());
}

TEST_F(FundCtrlTest, ASavedContactIsTheServersAndTheModelsAndNeverLogged) {
    // Made before the first call, so that it catches whatever the saving and the reading log.
    AllLogLines log;
    FundModel& model = fundFor(roleId);
    fund().saveAddressInfo({.phoneNum = SAMPLE_CONTACT.phoneNum,
                            .name = SAMPLE_CONTACT.name,
                            .province = SAMPLE_CONTACT.province,
                            .city = SAMPLE_CONTACT.city,
                            .address = SAMPLE_CONTACT.address,
                            .qq = SAMPLE_CONTACT.qq});
    answered();
    ASSERT_TRUE(serverRole().contact.has_value());
    EXPECT_EQ(serverRole().contact->address, SAMPLE_CONTACT.address);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].name, SAMPLE_CONTACT.name);
    EXPECT_TRUE(model.checkAddress());
    EXPECT_EQ(tips(0.1), std::vector<std::string>{_T("FUND_CONTACT_SUBMIT_SUCCESS")});
    // Reading the contact back sends it the other way, from server to client, so the log check
    // below covers both directions.
    fund().getAddressInfo();
    answered();
    EXPECT_EQ(heard.size(), 2U);
    // mentioning gives an empty string when no log line holds the text. Comparing with "" makes a
    // failure print what was found.
    for (const std::string& secret : {SAMPLE_CONTACT.phoneNum, SAMPLE_CONTACT.name, SAMPLE_CONTACT.address})
        EXPECT_EQ(log.mentioning(secret), "") << secret;
}

TEST_F(FundCtrlTest, ThePrizesAndTheirDrawnRoundsReachTheScreens) {
    fundFor(roleId);
    // The three listeners are registered before the calls, since hear catches only later events.
    auto& items = hear(FundModel::EVENT_SHOP_DATA);
    auto& history = hear(FundModel::EVENT_DETAIL_RECORDS_DATA);
    auto& formula = hear(FundModel::EVENT_FORMULA_DATA);
    fund().getShopItems();
    answered();
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), hall().items().size());
    // The prizes come in order of ids from 1, so id 3 is at index 2; the next check confirms it.
    const FundItem& small = (*items)[SMALL_ITEM - 1];
    EXPECT_EQ(small.itemId, SMALL_ITEM);
    EXPECT_EQ(small.round, 3);
    EXPECT_EQ(small.count, 3);
    EXPECT_EQ(small.maxJoinNum, 10);
    EXPECT_TRUE(FundCtrl::imageName(small.md5).has_value());

    fund().getHistoryRounds(SMALL_ITEM);
    answered();
    ASSERT_TRUE(history.has_value());
    EXPECT_EQ(history->itemId, SMALL_ITEM);
    // Round 3 is still running, so the drawn rounds are 2 and 1, with the newest first.
    ASSERT_EQ(history->rounds.size(), 2U);
    EXPECT_EQ(history->rounds[0].round, 2);
    EXPECT_GE(history->rounds[0].ticketId, FundHall::firstTicket);

    fund().getLuckyCardCalDetail(SMALL_ITEM, history->rounds[0].round);
    answered();
    // Two layers: the outer optional tells that the event came, the inner one that it carried a
    // formula.
    ASSERT_TRUE(formula.has_value() && formula->has_value());
    const FundCalDetail& detail = **formula;
    EXPECT_EQ(detail.lucyNum, history->rounds[0].ticketId);
    // The winning ticket is the remainder of the total by the round's size, counted from the first
    // ticket. With ten entries, a total ending in 7 picks the eighth ticket, firstTicket + 7.
    EXPECT_EQ(detail.lucyNum, detail.aPoint % detail.maxJoinNum + FundHall::firstTicket);
    ASSERT_EQ(detail.records.size(), FundHall::formulaRecords);
    int64_t sum = 0;
    // The total in the formula must be the sum of the listed records, so that a player can work
    // out the draw from what the screen shows.
    for (const auto& record : detail.records) sum += record.num;
    EXPECT_EQ(sum, detail.aPoint);
}

TEST_F(FundCtrlTest, AJoinThatFillsARoundDrawsItAndShowsInEveryList) {
    serverRole().contact = SAMPLE_CONTACT;
    // Enough for the three joins below, 2 + 5 + 10 = 17, with 3 left over.
    serverRole().treasure = 20;
    fundFor(roleId);
    auto& joined = hear(FundModel::EVENT_JOIN_SUC);
    auto& records = hear(FundModel::EVENT_RECORDS_DATA);
    auto& latest = hear(FundModel::EVENT_LATEST_RECORDS);

    fund().join({.itemId = SMALL_ITEM, .round = 3, .joinNum = 2});
    roundTrip();
    ASSERT_TRUE(joined.has_value());
    EXPECT_EQ(joined->joinNum, 2);
    EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getTreasure(), 18);
    EXPECT_TRUE(ctrls().get<RoleCtrl>().getModel().getSetting().doGuide());
    fund().getRoleRunRounds();
    answered();
    // One event serves the running, won and finished lists, so its payload is a variant and the
    // type held tells which list was answered.
    ASSERT_TRUE(records && std::holds_alternative<std::vector<FundRunningRound>>(*records));
    const auto& running = std::get<std::vector<FundRunningRound>>(*records);
    ASSERT_EQ(running.size(), 1U);
    // Ten entries less the three taken at the start and the two just bought.
    EXPECT_EQ(running[0].leftNum, 5);
    // The first three tickets were gone, so the player's two are the fourth and the fifth.
    EXPECT_EQ(running[0].cardNums, (std::vector<int64_t>{FundHall::firstTicket + 3, FundHall::firstTicket + 4}));

    // The next round, bought whole, is the player's.
    fund().join({.itemId = SMALL_ITEM, .round = 3, .joinNum = 5});
    // The round trip matters: round 4 can be joined only after these five entries have filled
    // round 3.
    roundTrip();
    fund().join({.itemId = SMALL_ITEM, .round = 4, .joinNum = 10});
    roundTrip();
    EXPECT_EQ(serverRole().treasure, 3);
    fund().getRoleLuckyRounds();
    answered();
    ASSERT_TRUE(std::holds_alternative<std::vector<FundWonRound>>(*records));
    // Round 3, where he held seven entries of ten, may be his as well: its draw depends on when the entries came.
    const auto& won = std::get<std::vector<FundWonRound>>(*records);
    ASSERT_TRUE(won.size() == 1U || won.size() == 2U) << won.size();
    const auto whole = std::find_if(won.begin(), won.end(), [](const FundWonRound& r) { return r.round == 4; });
    ASSERT_NE(whole, won.end());
    // Round 4 had no other players, so its winner is certain and held all ten entries.
    EXPECT_EQ(whole->winJoinNum, 10);
    for (const FundWonRound& round : won) EXPECT_TRUE(round.round == 3 || round.round == 4) << round.round;
    fund().getRoleFinishRounds();
    answered();
    ASSERT_TRUE(std::holds_alternative<std::vector<FundFinishedRound>>(*records));
    // Both rounds are listed here whether or not the player won them, unlike in the list above.
    EXPECT_EQ(std::get<std::vector<FundFinishedRound>>(*records).size(), 2U);

    fund().getLastFinishRounds(true);
    answered();
    ASSERT_TRUE(latest.has_value());
    ASSERT_FALSE(latest->empty());
    EXPECT_EQ((*latest)[0].round, 4);
    // Round 4 was drawn a moment ago, so its whole reveal time still lies ahead.
    EXPECT_EQ((*latest)[0].leftTime, FundHall::revealSeconds);
    EXPECT_TRUE(fund().getModel().isShowReal());
    fund().getLastFinishRounds(false);
    answered();
    // The flag takes the value asked for once the call succeeds; the test with the wrong key shows
    // it staying as it was.
    EXPECT_FALSE(fund().getModel().isShowReal());
    EXPECT_GT(latest->size(), 2U);
}

TEST_F(FundCtrlTest, AJoinRefusedForTheContactAsksForIt) {
    // With treasure to spare, the missing contact is the only reason for the refusal.
    serverRole().treasure = 20;
    fundFor(roleId);
    auto& joined = hear(FundModel::EVENT_JOIN_SUC);
    bool jumped = false;
    fund().getModel().addEventListener(FundModel::EVENT_JUMP_TO_CONTACT, listening, [&] { jumped = true; });

    fund().join({.itemId = SMALL_ITEM, .round = 3, .joinNum = 1});
    roundTrip();
    AlertView* box = openAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(shows(*box, _T("FUND_ADDRESS_EMPTY")));
    EXPECT_TRUE(shows(*box, _T("FUND_TITLE")));
    tapOn(part(*box, "btnCancel"));
    // Cancelling closes the box without sending the player to the contact form; only the OK button
    // below does that.
    EXPECT_FALSE(jumped);

    serverRole().contact = SAMPLE_CONTACT;
    // A contact that is there but has no address is refused with another code, and so with another
    // text than a missing one.
    serverRole().contact->address.clear();
    fund().join({.itemId = SMALL_ITEM, .round = 3, .joinNum = 1});
    roundTrip();
    box = openAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(shows(*box, _T("FUND_ADDRESS_ERROR")));
    tapOn(part(*box, "btnOk"));
    EXPECT_TRUE(jumped);
    EXPECT_FALSE(joined.has_value());
    // Neither refused join cost anything.
    EXPECT_EQ(serverRole().treasure, 20);
}

TEST_F(FundCtrlTest, OtherRefusalsOfAJoinShowTheirText) {
    serverRole().contact = SAMPLE_CONTACT;
    // One card short of the two entries asked for next.
    serverRole().treasure = 1;
    fundFor(roleId);
    fund().join({.itemId = SMALL_ITEM, .round = 3, .joinNum = 2});
    roundTrip();
    // Round 2 is already drawn, so the server refuses the join whatever the player holds.
    fund().join({.itemId = SMALL_ITEM, .round = 2, .joinNum = 1});
    roundTrip();
    // The tips come in the order of the refusals, as plain tips; just the contact refusals open an
    // alert.
    EXPECT_EQ(tips(1),
              (std::vector<std::string>{errmsg(GameError::treasureNotEnough), errmsg(SystemError::illegalOperation)}));
    EXPECT_EQ(openAlert(), nullptr);
}

TEST_F(FundCtrlTest, TheExchangeShopSellsForCardsAndKeepsTheRecord) {
    serverRole().treasure = 500;
    // Set before the refusal, because the OK button opens this view by its name.
    standIn(EXCHANGE_CONTACT);
    fundFor(roleId);
    auto& offers = hear(FundModel::EVENT_EXCHANGE_DATA);
    auto& exchanged = hear(FundModel::EVENT_EXCHANGE_SUC);
    auto& records = hear(FundModel::EVENT_EXCHANGE_RECORDS);
    fund().getExchangeItemInfos();
    answered();
    ASSERT_TRUE(offers && !offers->empty());
    // Copied, so that it does not depend on what the slot holds later.
    const ExchangeItem cheapest = (*offers)[0];
    // Makes sure that the price is within reach, or the exchange below would fail for another
    // reason than the contact.
    ASSERT_LE(cheapest.price, 500);

    fund().exchange(static_cast<int32_t>(cheapest.itemId));
    roundTrip();
    AlertView* box = openAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(shows(*box, _T("EXCHANGE_TITLE")));
    EXPECT_TRUE(shows(*box, _T("FUND_ADDRESS_EMPTY")));
    tapOn(part(*box, "btnOk"));
    EXPECT_NE(opened(EXCHANGE_CONTACT), nullptr);
    // The refusal raised no success event, so the value checked after the second try comes from
    // that try.
    EXPECT_FALSE(exchanged.has_value());

    serverRole().contact = SAMPLE_CONTACT;
    fund().exchange(static_cast<int32_t>(cheapest.itemId));
    roundTrip();
    EXPECT_EQ(exchanged, std::optional<int32_t>(static_cast<int32_t>(cheapest.itemId)));
    EXPECT_EQ(tips(0.1).back(), _T("EXCHANGE_ITEM_SUCCESS"));
    EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getTreasure(), 500 - cheapest.price);
    fund().getExchangeRecords();
    answered();
    ASSERT_TRUE(records.has_value());
    // The refused exchange left no record; only the one that was paid for is listed.
    ASSERT_EQ(records->size(), 1U);
    EXPECT_EQ((*records)[0].title, cheapest.title);
    EXPECT_EQ((*records)[0].price, cheapest.price);
}

}  // namespace
}  // namespace ondavel::test
