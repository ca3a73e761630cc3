// The delivery contact form by real taps and typing against the local server: the drop-down lists, the checks in
// their order, a good save that every open form follows, a saved contact the lists do not know, and the contact
// kept out of the log.
#include "app/views/fund/fund_contact_view.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/ctrls/fund_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/global.h"
#include "app/views/component/drop_list.h"
#include "app/views/exchange/exchange_contact_view.h"
#include "app/views/view_mgr.h"
#include "devserver/role_record.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/list_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "support/all_log_lines.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/app/web_server_test.h"

namespace ondavel::test {
namespace {

struct Typed {
    std::string phone;
    std::string address;
    std::string name;
    std::string qq;
};

const Typed FULL{.phone = "13800001111", .address = "海港路 8 号", .name = "林小鱼", .qq = "2468013"};

class FundContactViewTest : public WebServerTest {
protected:
    ExchangeContactView& openPopup() {
        auto& popup = static_cast<ExchangeContactView&>(fixture.viewMgr().show(EXCHANGE_CONTACT_VIEW));
        answered();
        return popup;
    }
    void fillIn(const ViewBase& form, const Typed& typed) {
        typeInto(form, "editPhone", typed.phone);
        typeInto(form, "editAddress", typed.address);
        typeInto(form, "editName", typed.name);
        typeInto(form, "editQQ", typed.qq);
    }
    // Opens the province list and taps `province`, then, when given, the city list and `city`.
    void choose(const ViewBase& form, int province, int city = 0) {
        tapOn(part(form, "pnlProvince"));
        tapRow(form, "listProvince", "province" + std::to_string(province));
        if (city == 0) return;
        tapOn(part(form, "pnlCity"));
        tapRow(form, "listCity", "city" + std::to_string(city));
    }
    // Scrolls the open list until `row` shows, as a finger would, and taps it.
    static void tapRow(const ViewBase& form, const char* list, const std::string& row) {
        auto& rows = part<ListView>(form, list);
        Node& item = part(form, row);
        const auto index = rows.index(item);
        ASSERT_TRUE(index.has_value()) << row;
        if (rows.itemCount() > 1)
            rows.jumpToPercent(100.0F * static_cast<float>(*index) / static_cast<float>(rows.itemCount() - 1));
        tapOn(item);
    }
    static std::string label(const ViewBase& form, const char* name) { return part<Text>(form, name).text(); }
    static std::string box(const ViewBase& form, const char* name) { return part<EditBox>(form, name).text(); }
    static bool open(const ViewBase& form, const char* drop) { return part(form, drop).visible(); }
    static bool lit(const ViewBase& form, const char* row) { return dropList::marked(part<Panel>(form, row)); }
};

TEST_F(FundContactViewTest, TheListsChooseAProvinceAndThenOneOfItsCities) {
    FundContactView& form = openPopup().form();
    EXPECT_EQ(label(form, "txtProvince"), _T("FUND_CONTACT_UNSELECT"));
    EXPECT_EQ(label(form, "txtCity"), _T("FUND_CONTACT_UNSELECT"));
    EXPECT_EQ(part<ListView>(form, "listProvince").itemCount(), 34U);
    EXPECT_EQ(ViewBase::needChild<Text>(part(form, "province11"), dropList::ROW_TEXT).text(), "北京市");
    // Before a province the city list is empty.
    tapOn(part(form, "pnlCity"));
    EXPECT_TRUE(open(form, "pnlListCity"));
    EXPECT_EQ(part<ListView>(form, "listCity").itemCount(), 0U);
    // Each field closes the other's list, and a second touch closes its own.
    tapOn(part(form, "pnlProvince"));
    EXPECT_TRUE(open(form, "pnlListProvince"));
    EXPECT_FALSE(open(form, "pnlListCity"));
    tapOn(part(form, "pnlProvince"));
    EXPECT_FALSE(open(form, "pnlListProvince"));

    choose(form, 13);
    EXPECT_FALSE(open(form, "pnlListProvince"));
    EXPECT_EQ(label(form, "txtProvince"), "河北省");
    EXPECT_EQ(label(form, "txtCity"), "石家庄市");
    tapOn(part(form, "pnlCity"));
    EXPECT_EQ(part<ListView>(form, "listCity").itemCount(), 11U);
    Shots().shoot("fund_contact_city_list");
    // The chosen rows are lit, and only they.
    EXPECT_TRUE(lit(form, "province13"));
    EXPECT_FALSE(lit(form, "province11"));
    EXPECT_TRUE(lit(form, "city1301"));
    tapRow(form, "listCity", "city1305");
    EXPECT_FALSE(open(form, "pnlListCity"));
    EXPECT_EQ(label(form, "txtCity"), "邢台市");
    EXPECT_TRUE(lit(form, "city1305"));
    EXPECT_FALSE(lit(form, "city1301"));
    ASSERT_NE(form.selectedCity(), nullptr);
    EXPECT_EQ(form.selectedCity()->id, 1305);

    // Another province replaces both the list and the city.
    choose(form, 14);
    EXPECT_EQ(label(form, "txtCity"), "太原市");
    EXPECT_EQ(ViewBase::findChild<Node>(&form, "city1305"), nullptr);
    EXPECT_NE(ViewBase::findChild<Node>(&form, "city1411"), nullptr);
}

TEST_F(FundContactViewTest, EachFaultShowsItsTipInOrderAndSendsNothing) {
    struct Case {
        Typed typed;
        bool province;
        const char* key;
    };
    const std::vector<Case> cases{
        {{.address = "a", .name = "b", .qq = "1"}, true, "FUND_CONTACT_SUBMIT_FAILED"},
        {{.phone = "1380000111", .address = "a", .name = "b", .qq = "1"}, true, "FUND_PHONE_ERROR"},
        // The phone's checks come first.
        {{.phone = "1380000111", .address = "a", .qq = "1"}, true, "FUND_PHONE_ERROR"},
        // The labels' "unselected" text is not empty, yet no province was chosen.
        {FULL, false, "FUND_CONTACT_SUBMIT_FAILED"},
        {{.phone = FULL.phone, .name = "b", .qq = "1"}, true, "FUND_CONTACT_SUBMIT_FAILED"},
        {{.phone = FULL.phone, .address = "a", .qq = "1"}, true, "FUND_CONTACT_SUBMIT_FAILED"},
        // Blanks alone are trimmed away.
        {{.phone = FULL.phone, .address = "a", .name = "b", .qq = "   "}, true, "FUND_CONTACT_SUBMIT_FAILED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + (" " + c.typed.phone + "/" + c.typed.name + "/" + c.typed.qq));
        FundContactView& form = openPopup().form();
        fillIn(form, c.typed);
        if (c.province) choose(form, 33, 3309);
        tapOn(part(form, "btnSubmit"));
        EXPECT_FALSE(sending());
        EXPECT_EQ(tips(2), std::vector<std::string>{_T(c.key)});
        fixture.viewMgr().close(EXCHANGE_CONTACT_VIEW);
        advance(0.1, 1.0 / 60);
    }
    EXPECT_FALSE(serverRole().contact.has_value());
}

TEST_F(FundContactViewTest, AGoodFormIsSavedTrimmedAndEveryOpenFormFollowsWithoutTheDetailsInTheLog) {
    AllLogLines logged;
    // A form of the treasure hunt's tab, made into a node of its own.
    Node& tab = fixture.viewMgr().layer(ViewMgr::Layer::view).add<Node>();
    auto& other = tab.add<FundContactView>();
    other.onCreate();
    FundContactView& form = openPopup().form();

    fillIn(form, {.phone = "13800001111", .address = "海港路 8 号 ", .name = "  林&小=鱼 ", .qq = "2468013"});
    EXPECT_EQ(box(form, "editName"), "林&小=鱼");
    choose(form, 33, 3309);
    tapOn(part(form, "btnSubmit"));
    EXPECT_TRUE(sending());
    answered();
    EXPECT_EQ(tips(0.1), std::vector<std::string>{_T("FUND_CONTACT_SUBMIT_SUCCESS")});
    ASSERT_TRUE(serverRole().contact.has_value());
    const DeliveryContact& saved = *serverRole().contact;
    EXPECT_EQ(saved.phoneNum, "13800001111");
    EXPECT_EQ(saved.name, "林&小=鱼");
    EXPECT_EQ(saved.province, "浙江省");
    EXPECT_EQ(saved.city, "舟山市");
    EXPECT_EQ(saved.address, "海港路 8 号");
    EXPECT_TRUE(ctrls().get<FundCtrl>().getModel().checkAddress());

    EXPECT_EQ(box(other, "editName"), "林&小=鱼");
    EXPECT_EQ(label(other, "txtCity"), "舟山市");
    ASSERT_NE(other.selectedCity(), nullptr);
    EXPECT_EQ(other.selectedCity()->id, 3309);
    for (const std::string& secret : {saved.name, saved.phoneNum, saved.address, std::string("海港路")})
        EXPECT_EQ(logged.mentioning(secret), "") << secret;

    // A new popup hears the saved contact from the server and may send it again as it stands.
    fixture.viewMgr().close(EXCHANGE_CONTACT_VIEW);
    advance(0.1, 1.0 / 60);
    FundContactView& again = openPopup().form();
    EXPECT_EQ(box(again, "editAddress"), "海港路 8 号");
    EXPECT_EQ(label(again, "txtProvince"), "浙江省");
    tapOn(part(again, "btnSubmit"));
    answered();
    EXPECT_EQ(tips(0.1), std::vector<std::string>{_T("FUND_CONTACT_SUBMIT_SUCCESS")});
    tab.removeFromParent();
}

TEST_F(FundContactViewTest, ASavedContactTheListsDoNotKnowSelectsNothingSoItsTextsAreNeverSentAsChosen) {
    serverRole().contact = DeliveryContact{.phoneNum = FULL.phone,
                                           .name = FULL.name,
                                           .province = "海底省",
                                           .city = "珊瑚市",
                                           .address = FULL.address,
                                           .qq = FULL.qq};
    FundContactView& form = openPopup().form();
    EXPECT_EQ(label(form, "txtProvince"), "海底省");
    EXPECT_EQ(label(form, "txtCity"), "珊瑚市");
    EXPECT_EQ(form.selectedProvince(), nullptr);
    EXPECT_EQ(form.selectedCity(), nullptr);
    tapOn(part(form, "btnSubmit"));
    EXPECT_FALSE(sending());
    EXPECT_EQ(tips(2), std::vector<std::string>{_T("FUND_CONTACT_SUBMIT_FAILED")});

    // A known province with a city it lacks keeps the province and clears the city, whatever was chosen before; the
    // city list is the province's, so the next city chosen is one of its own.
    choose(form, 13, 1305);
    serverRole().contact->province = "浙江省";
    ctrls().get<FundCtrl>().getAddressInfo();
    answered();
    ASSERT_NE(form.selectedProvince(), nullptr);
    EXPECT_EQ(form.selectedProvince()->id, 33);
    EXPECT_EQ(form.selectedCity(), nullptr);
    tapOn(part(form, "btnSubmit"));
    EXPECT_FALSE(sending());
    EXPECT_EQ(tips(2), std::vector<std::string>{_T("FUND_CONTACT_SUBMIT_FAILED")});
    tapOn(part(form, "pnlCity"));
    tapRow(form, "listCity", "city3302");
    EXPECT_EQ(label(form, "txtCity"), "宁波市");
    tapOn(part(form, "btnSubmit"));
    answered();
    EXPECT_EQ(serverRole().contact->city, "宁波市");
    EXPECT_EQ(serverRole().contact->province, "浙江省");
}

TEST_F(FundContactViewTest, AFailedSaveKeepsTheFormAndTheSavedContact) {
    // The shop's web API is out of reach: the form opens empty, and the save fails as the contact's request did.
    global().SHOP_URL = "http://127.0.0.1:1/api.php";
    FundContactView& form = openPopup().form();
    EXPECT_EQ(tips(0.1), std::vector<std::string>{_T("REQUEST_SERVER_DATA_FAILURE")});
    advance(5, 0.1);
    fillIn(form, FULL);
    choose(form, 11, 1108);
    tapOn(part(form, "btnSubmit"));
    answered();
    EXPECT_EQ(tips(1), std::vector<std::string>{_T("REQUEST_SERVER_DATA_FAILURE")});
    EXPECT_EQ(ctrls().get<FundCtrl>().getModel().getAddressInfo(), nullptr);
    EXPECT_EQ(box(form, "editPhone"), FULL.phone);
    EXPECT_EQ(label(form, "txtCity"), "海淀区");
}

}  // namespace
}  // namespace ondavel::test
