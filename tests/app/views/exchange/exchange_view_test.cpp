// The exchange shop and its records by real taps against the local server: the grid and its pictures, a confirmed
// exchange that the balance label follows, a refused one, the pictures' faults leaving the shop usable and the cache
// clean, and the records of what was exchanged.
#include "app/views/exchange/exchange_view.h"

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/printf.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/ctrls/fund_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/errors/errmsg.h"
#include "app/errors/game_error.h"
#include "app/utils/global.h"
#include "app/views/catch_fish/icon_windows.h"
#include "app/views/component/alert_view.h"
#include "app/views/exchange/exchange_records_view.h"
#include "app/views/view_mgr.h"
#include "devserver/fund_hall.h"
#include "devserver/prize_images.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/html_label.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/app/web_server_test.h"

namespace ondavel::test {
namespace {

// Runs the shop in one process with its server, so a test can set up or read the server's own
// records and compare them with what the client's model and labels show. Every test starts with
// 500 cards, the number the balance checks subtract from.
class ExchangeViewTest : public WebServerTest {
protected:
    void SetUp() override {
        WebServerTest::SetUp();
        // The writable folder leads the search paths, as at start, so that cached pictures load by name.
        fixture.engine().files().addSearchPath(fixture.engine().files().writablePath(), FileSystem::Place::front);
        setCards(500);
    }
    void TearDown() override {
        // gtest calls TearDown even when an ASSERT has cut the test short, so a fault set in the
        // middle of a loop is taken back here as well.
        server.state().prizeImages().setFault(PrizeImages::Fault::none);
        ServerTest::TearDown();
    }

    // Writes the amount on both sides: the server's record is what an exchange is paid from, the
    // client's model is what the balance label is checked against. Setting only one would let the
    // two disagree before the test begins.
    void setCards(int64_t cards) {
        serverRole().treasure = cards;
        ctrls().get<RoleCtrl>().getModel().setTreasure(cards);
    }
    // Returns after the server's answers are in, so callers can look up cards straight away. The
    // reference is good only until the view is closed; tests that reopen the shop take a new one.
    ExchangeView& openShop() {
        auto& shop = static_cast<ExchangeView&>(fixture.viewMgr().show(EXCHANGE_VIEW));
        answered();
        return shop;
    }
    const std::vector<FundHall::Offer>& offers() { return server.state().fund().offers(); }
    // Cards are numbered from 1 and offers() from 0, so card(shop, 1) shows offers()[0].
    Node& card(const ExchangeView& shop, size_t index) { return part(shop, "pnlExchangeItem" + std::to_string(index)); }
    static bool pictured(Node& card) { return ViewBase::needChild(card, "imgItem").visible(); }
    static bool spinning(Node& card) { return ViewBase::needChild(card, "imgLoading").visible(); }
    // A closed box can still be among the layer's children, so closed ones are passed over. That
    // matters when one box's OK leads to another: the answer must go to the new box. Null means
    // that no box is waiting.
    AlertView* openAlert() {
        for (const auto& child : fixture.viewMgr().layer(ViewMgr::Layer::alert).children())
            if (auto* box = dynamic_cast<AlertView*>(child.get()); box && !box->closed()) return box;
        return nullptr;
    }
    // The files of the picture cache.
    static std::vector<std::string> cached() {
        std::vector<std::string> files;
        const auto folder = engine().files().writablePath() / FundCtrl::SHOP_IMAGES_PATH;
        // With the error_code overload a folder that does not exist gives an empty range instead
        // of throwing, so a cache that was never created and one with no files both come back as
        // an empty list.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            files.push_back(entry.path().filename().string());
        return files;
    }
    // Taps the card's button, confirms the box and waits for the server's reply, whether it
    // accepts or refuses. A failed ASSERT here leaves only this helper; the calling test runs on.
    void buy(const ExchangeView& shop, size_t index) {
        tapOn(ViewBase::needChild(card(shop, index), "btnBuy"));
        AlertView* box = openAlert();
        ASSERT_NE(box, nullptr);
        tapOn(part(*box, "btnOk"));
        roundTrip();
    }
    std::string balance(const ExchangeView& shop) { return part<HTMLLabel>(shop, "htmlTreasure").getString(); }
};

TEST_F(ExchangeViewTest, TheGridShowsEveryPrizeWithItsPictureFetchedOnce) {
    ctrls().get<LoginCtrl>().getModel().setCustomerData({.qq = "800012345"});
    ExchangeView& shop = openShop();
    EXPECT_EQ(part<HTMLLabel>(shop, "htmlCustomerQQ").getString(),
              fmt::sprintf(_T("EXCHANGE_CUSTOMER_QQ"), "800012345"));
    // The wait below looks for the fourth card, so there must be at least four offers.
    ASSERT_GE(offers().size(), 4U);
    Node& first = card(shop, 1);
    EXPECT_EQ(ViewBase::needChild<Text>(first, "txtName").text(), offers()[0].title);
    EXPECT_EQ(ViewBase::needChild<Text>(first, "txtPrice").text(), std::to_string(offers()[0].price));
    EXPECT_EQ(balance(shop), fmt::sprintf(_T("EXCHANGE_ROLE_TREASURE"), 500));
    ASSERT_TRUE(pumpUntil([&] { return pictured(card(shop, 4)); }, true));
    for (size_t i = 1; i <= offers().size(); ++i) {
        EXPECT_TRUE(pictured(card(shop, i))) << i;
        EXPECT_FALSE(spinning(card(shop, i))) << i;
    }
    advance(0.5, 1.0 / 60);
    Shots().shoot("exchange_shop");

    // Opened again, the shop shows the cached pictures at once.
    fixture.viewMgr().close(EXCHANGE_VIEW);
    advance(0.1, 1.0 / 60);
    // Counted between the two openings: if the number is the same after the second one, no picture
    // was requested from the server again.
    const int fetched = server.state().prizeImages().requests();
    ExchangeView& again = openShop();
    EXPECT_TRUE(pictured(card(again, 1)));
    EXPECT_EQ(server.state().prizeImages().requests(), fetched);
}

TEST_F(ExchangeViewTest, TheNameTheIconsAndTheCannonPopupUseOpensTheShop) {
    openIconWindow(iconViews::EXCHANGE_VIEW);
    answered();
    // The window is opened under one constant and looked up under the other, so this holds only if
    // both lead to the same view; the cast also rules out a window of another class under that
    // name.
    EXPECT_NE(dynamic_cast<ExchangeView*>(fixture.viewMgr().getViewByName(EXCHANGE_VIEW)), nullptr);
}

TEST_F(ExchangeViewTest, SixPrizesFillTheFirstRowAndTwoPlacesOfTheSecond) {
    ExchangeView& shop = openShop();
    std::vector<ExchangeItem> six;
    // Put straight into the model in place of the server's list, so the layout check does not
    // depend on how many offers the server has.
    for (int64_t id = 1; id <= 6; ++id) six.push_back({.itemId = id, .title = "奖品", .price = id});
    ctrls().get<FundCtrl>().getModel().setExchangeItemInfos(six);
    const Size cell = card(shop, 1).size();
    // y grows upwards and a card's position is its lower edge, so the first row lies one cell
    // height below the top of the scrolled area. With cells 100 high and an area of 400, the rows
    // are at 300 and 200.
    const float top = part<ScrollView>(shop, "listExchange").innerSize().height;
    EXPECT_GE(top, 2 * cell.height);
    const std::vector<Vec2> places{{0, top - cell.height},
                                   {cell.width, top - cell.height},
                                   {2 * cell.width, top - cell.height},
                                   {3 * cell.width, top - cell.height},
                                   {0, top - 2 * cell.height},
                                   {cell.width, top - 2 * cell.height}};
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(card(shop, i + 1).position().x, places[i].x) << i;
        EXPECT_EQ(card(shop, i + 1).position().y, places[i].y) << i;
    }
    EXPECT_EQ(ViewBase::findChild<Node>(&shop, "pnlExchangeItem7"), nullptr);
    // Looked up by item id, not by place; the ids 1 to 6 above make the two the same here.
    EXPECT_NE(shop.card(6), nullptr);
    // Picture events for no card of the shop pass it by.
    ctrls().get<FundCtrl>().getModel().downloadImage({.image = "x", .md5 = std::string(32, 'a')});
    ctrls().get<FundCtrl>().getModel().downloadImage({.itemId = 99, .image = "x", .md5 = std::string(32, 'a')});
    // The sixth item was given no picture, so its spinner must still be showing after both stray
    // events.
    EXPECT_TRUE(spinning(card(shop, 6)));
}

TEST_F(ExchangeViewTest, AConfirmedExchangeSpendsTheCardsAndTheBalanceLabelFollows) {
    // Without a contact the server refuses the exchange, however many cards there are.
    serverRole().contact = SAMPLE_CONTACT;
    ExchangeView& shop = openShop();
    const FundHall::Offer offer = offers()[0];
    // The balance has to cover the price, or the purchase below would end in a refusal.
    ASSERT_LE(offer.price, 500);

    // Cancel sends nothing.
    tapOn(ViewBase::needChild(card(shop, 1), "btnBuy"));
    AlertView* box = openAlert();
    ASSERT_NE(box, nullptr);
    tapOn(part(*box, "btnCancel"));
    roundTrip();
    EXPECT_EQ(serverRole().treasure, 500);
    EXPECT_TRUE(server.state().fund().exchanges().empty());

    buy(shop, 1);
    // Comparing the whole list also fails on a second tip, not just on a missing one.
    EXPECT_EQ(tips(0.1), std::vector<std::string>{_T("EXCHANGE_ITEM_SUCCESS")});
    // The same sum is checked in three places: the server's record, the client's model and the
    // label. A price of 200 must leave 300 in each.
    EXPECT_EQ(serverRole().treasure, 500 - offer.price);
    EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getTreasure(), 500 - offer.price);
    EXPECT_EQ(balance(shop), fmt::sprintf(_T("EXCHANGE_ROLE_TREASURE"), 500 - offer.price));

    // The records show it.
    tapOn(part(shop, "btnRecord"));
    auto* records = dynamic_cast<ExchangeRecordsView*>(fixture.viewMgr().getViewByName(EXCHANGE_RECORDS_VIEW));
    ASSERT_NE(records, nullptr);
    answered();
    auto& list = part<ListView>(*records, "listRecords");
    // Exactly one row: the cancelled attempt must not have left a record.
    ASSERT_EQ(list.itemCount(), 1U);
    Node& row = *list.itemAt(0);
    EXPECT_EQ(ViewBase::needChild<Text>(row, "txtName").text(), offer.title);
    EXPECT_EQ(ViewBase::needChild<Text>(row, "txtPrice").text(), std::to_string(offer.price));
    EXPECT_FALSE(ViewBase::needChild<Text>(row, "txtTime").text().empty());
    EXPECT_FALSE(ViewBase::needChild<Text>(row, "txtState").text().empty());
    EXPECT_EQ(part<Text>(*records, "txtStateTitle").text(), _T("EXCHANGE_RECORDS_TITLE_STATE"));
    advance(0.5, 1.0 / 60);
    Shots().shoot("exchange_records");
}

TEST_F(ExchangeViewTest, TheServerRefusesWhatThePlayerCannotPayOrDeliver) {
    // No contact: the box's OK opens the contact popup from the shop.
    ExchangeView& shop = openShop();
    buy(shop, 1);
    // buy() has already answered the confirmation, so the box found here is the one that reports
    // the missing contact.
    AlertView* box = openAlert();
    ASSERT_NE(box, nullptr);
    tapOn(part(*box, "btnOk"));
    answered();
    EXPECT_TRUE(fixture.viewMgr().isOpen(EXCHANGE_CONTACT_VIEW));
    // Closed again so that the last check can only be met by the popup the address button opens.
    fixture.viewMgr().close(EXCHANGE_CONTACT_VIEW);
    advance(0.1, 1.0 / 60);

    // Too few cards: the price is not held against the balance here, the server's refusal shows.
    serverRole().contact = SAMPLE_CONTACT;
    setCards(1);
    buy(shop, 1);
    EXPECT_EQ(tips(0.1), std::vector<std::string>{errmsg(GameError::treasureNotEnough)});
    EXPECT_EQ(serverRole().treasure, 1);
    // Covers both refusals, the one for the missing contact and the one for the cards.
    EXPECT_TRUE(server.state().fund().exchanges().empty());

    // The address button opens the contact popup too.
    tapOn(part(shop, "btnAddress"));
    answered();
    EXPECT_TRUE(fixture.viewMgr().isOpen(EXCHANGE_CONTACT_VIEW));
}

TEST_F(ExchangeViewTest, BadPicturesLeaveTheirSpinnersAndTheCacheClean) {
    for (auto fault : {PrizeImages::Fault::corrupt, PrizeImages::Fault::cut, PrizeImages::Fault::missing}) {
        SCOPED_TRACE(static_cast<int>(fault));
        server.state().prizeImages().setFault(fault);
        ExchangeView& shop = openShop();
        // A picture that must not appear cannot be waited for, so time is given for the bad
        // answers to arrive before the cards are checked.
        advance(2, 1.0 / 60);
        answered();
        for (size_t i = 1; i <= offers().size(); ++i) {
            EXPECT_FALSE(pictured(card(shop, i))) << i;
            EXPECT_TRUE(spinning(card(shop, i))) << i;
        }
        // An empty cache also keeps the rounds apart: the next fault meets pictures that still
        // have to be fetched.
        EXPECT_TRUE(cached().empty());
        // Still usable: a buy asks for its confirmation.
        tapOn(ViewBase::needChild(card(shop, 2), "btnBuy"));
        ASSERT_NE(openAlert(), nullptr);
        tapOn(part(*openAlert(), "btnCancel"));
        fixture.viewMgr().close(EXCHANGE_VIEW);
        advance(0.1, 1.0 / 60);
    }

    // A cached file that no longer matches its name counts as missing and is replaced.
    server.state().prizeImages().setFault(PrizeImages::Fault::none);
    const std::string md5 = server.state().prizeImages().md5(offers()[0].picture);
    // The file has the name of the right picture but other contents, so a check that only asked
    // whether the file exists would accept it.
    ASSERT_TRUE(engine().files().writeFile(*FundCtrl::imageName(md5), std::string("not a picture")));
    ExchangeView& shop = openShop();
    ASSERT_TRUE(pumpUntil([&] { return pictured(card(shop, 1)); }, true));
    // Hashes to its name again, which shows that the file on disk was replaced and not merely that
    // some picture is visible.
    EXPECT_TRUE(ctrls().get<FundCtrl>().checkMD5(md5));
}

TEST_F(ExchangeViewTest, AShopClosedBeforeItsAnswersHearsNothingMore) {
    // Closed before the list came: nothing is fetched.
    fixture.viewMgr().show(EXCHANGE_VIEW);
    fixture.viewMgr().close(EXCHANGE_VIEW);
    advance(0.1, 1.0 / 60);
    answered();
    EXPECT_TRUE(cached().empty());

    // Closed while its pictures come: they are cached all the same, for the next opening.
    auto* shop = &static_cast<ExchangeView&>(fixture.viewMgr().show(EXCHANGE_VIEW));
    // Waits only until the list has made its cards. openShop() would also wait for the answers
    // after that, and the shop would no longer be closed in the middle of its downloads.
    ASSERT_TRUE(pumpUntil([&] { return shop->card(offers()[0].itemId) != nullptr; }, true));
    fixture.viewMgr().close(EXCHANGE_VIEW);
    advance(0.1, 1.0 / 60);
    answered();
    EXPECT_FALSE(fixture.viewMgr().isOpen(EXCHANGE_VIEW));
    // Files are named after the picture's MD5, so this count relies on every offer having a
    // picture of its own.
    EXPECT_EQ(cached().size(), offers().size());

    // A confirmation box that outlives its shop still exchanges.
    serverRole().contact = SAMPLE_CONTACT;
    ExchangeView& again = openShop();
    tapOn(ViewBase::needChild(card(again, 1), "btnBuy"));
    // The box sits on the alert layer, not inside the shop, and so stays open. From here on
    // `again` must not be used.
    fixture.viewMgr().close(EXCHANGE_VIEW);
    advance(0.1, 1.0 / 60);
    ASSERT_NE(openAlert(), nullptr);
    tapOn(part(*openAlert(), "btnOk"));
    roundTrip();
    // Nothing earlier in this test bought anything, so the full 500 is still the starting point.
    EXPECT_EQ(serverRole().treasure, 500 - offers()[0].price);
}

}  // namespace
}  // namespace ondavel::test
