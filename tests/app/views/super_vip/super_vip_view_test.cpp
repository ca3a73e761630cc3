// The super VIP service card and member form by real taps and typing against the local server: the service's
// contact, the form's checks in their order, a good save and its round trip, a refused save, and the contact details
// kept out of the log.
#include "app/views/super_vip/super_vip_view.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/super_vip_ctrl.h"
#include "app/utils/global.h"
#include "app/views/component/request_overlay.h"
#include "app/views/component/rich_text_scroll.h"
#include "app/views/super_vip/super_vip_concat.h"
#include "app/views/view_mgr.h"
#include "engine/ui/check_box.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/text.h"
#include "support/all_log_lines.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/app/web_server_test.h"

namespace ondavel::test {
namespace {

// The text for the six boxes, as the player would type it. A field left out of an initialiser is
// an empty string, which the cases below use for a box left blank.
struct Typed {
    std::string name;
    std::string phone;
    std::string qq;
    std::string year;
    std::string month;
    std::string day;
};

// The card asks for the service's details when it opens, and the form saves through the same web
// service. sending() tells whether a request is under way, so a test can show that a tap sent one
// or did not.
class SuperVipTest : public WebServerTest {
protected:
    // Waits for the answer, so the contact and any saved member details are in the model when this
    // returns. A test that needs the time before the answer shows the card itself.
    SuperVipView& openCard() {
        auto& card = static_cast<SuperVipView&>(fixture.viewMgr().show(SUPER_VIP));
        answered();
        return card;
    }
    // The form is found by its name after the tap. The exception stops the test with a clear
    // message instead of a null dereference.
    SuperVipConcat& openForm(SuperVipView& card) {
        tapOn(part(card, "btnConcat"));
        auto* form = dynamic_cast<SuperVipConcat*>(fixture.viewMgr().getViewByName(SUPER_VIP_CONCAT));
        if (!form) throw std::runtime_error("the member form did not open");
        return *form;
    }
    // All six boxes are typed into, the empty ones too, so a form used for several cases keeps no
    // text from the one before.
    void fillIn(SuperVipConcat& form, const Typed& typed) {
        typeInto(form, "editName", typed.name);
        typeInto(form, "editPhone", typed.phone);
        typeInto(form, "editQQ", typed.qq);
        typeInto(form, "editYear", typed.year);
        typeInto(form, "editMonth", typed.month);
        typeInto(form, "editDay", typed.day);
    }
    static std::string shown(const SuperVipConcat& form, const char* box) { return part<EditBox>(form, box).text(); }
    // Asked for anew at each call, so after the controller is cleared this gives the new model and
    // not a reference to the old one.
    SuperVipModel& model() { return ctrls().get<SuperVipCtrl>().getModel(); }

    Shots shots;
};

TEST_F(SuperVipTest, TheCardShowsTheServicesContactAndItsCallButtonSendsNothing) {
    SuperVipView& card = openCard();
    EXPECT_EQ(part<Text>(card, "txtQQ").text(), "800012345");
    EXPECT_EQ(part<Text>(card, "txtPhone").text(), "400-820-6688");
    EXPECT_EQ(part<Text>(card, "txtGameId").text(), std::to_string(roleId));
    // The label is dereferenced in the next line, so a missing one must end the test here.
    ASSERT_NE(card.content().label(), nullptr);
    EXPECT_NE(card.content().label()->getString().find("一对一服务"), std::string::npos);
    shots.shoot("super_vip_card");

    tapOn(part(card, "btnCall"));
    EXPECT_FALSE(sending());
    // The button has no visible effect at all: no request, no tip and no form, and the card stays
    // open.
    EXPECT_TRUE(tips(0.1).empty());
    EXPECT_FALSE(fixture.viewMgr().isOpen(SUPER_VIP_CONCAT));
    EXPECT_TRUE(fixture.viewMgr().isOpen(SUPER_VIP));
}

TEST_F(SuperVipTest, ACardClosedBeforeTheAnswerLeavesItToTheModel) {
    // The spinner takes the player's touches meanwhile; the game may still close every window (a room change).
    fixture.viewMgr().show(SUPER_VIP);
    // The card closes with its request still unanswered, so the answer must not rely on the window
    // that asked for it.
    fixture.viewMgr().close(SUPER_VIP);
    advance(0.1, 1.0 / 60);
    answered();
    EXPECT_FALSE(fixture.viewMgr().isOpen(SUPER_VIP));
    ASSERT_NE(model().getVipInfo(), nullptr);
    EXPECT_EQ(model().getVipInfo()->qq, "800012345");
    // The overlay must go with the answer even though the card is gone, or it would go on taking
    // the player's touches.
    EXPECT_FALSE(fixture.viewMgr().getRequestView().visible());
}

TEST_F(SuperVipTest, EachFaultOfTheFormShowsItsTipAndSendsNothing) {
    // key names the text expected as the tip, and _T turns it into the words shown.
    struct Case {
        Typed typed;
        const char* key;
    };
    // The checks run in the order name, phone, QQ, birthday, and the first fault wins. So each
    // case passes the checks before its own: the QQ case fills in name and phone, and the birthday
    // cases all three.
    const std::vector<Case> cases{
        // Blanks alone are trimmed away; with the phone empty too only the name is named.
        {{.name = "   ", .qq = "1"}, "SUPER_VIP_CONCAT_NAME_NULL"},
        {{.name = "林", .phone = " ", .qq = "1"}, "SUPER_VIP_CONCAT_PHONE_NULL"},
        {{.name = "林", .phone = "1"}, "SUPER_VIP_CONCAT_QQ_NULL"},
        {{.name = "林", .phone = "1", .qq = "1", .year = "1899", .month = "1", .day = "1"},
         "SUPER_VIP_CONCAT_BIRTH_ERROR"},
        {{.name = "林", .phone = "1", .qq = "1", .year = "2017", .month = "1", .day = "1"},
         "SUPER_VIP_CONCAT_BIRTH_ERROR"},
        {{.name = "林", .phone = "1", .qq = "1", .year = "199", .month = "1", .day = "1"},
         "SUPER_VIP_CONCAT_BIRTH_ERROR"},
        {{.name = "林", .phone = "1", .qq = "1", .year = "1990", .month = "13", .day = "1"},
         "SUPER_VIP_CONCAT_BIRTH_ERROR"},
        {{.name = "林", .phone = "1", .qq = "1", .year = "1990", .month = "0", .day = "1"},
         "SUPER_VIP_CONCAT_BIRTH_ERROR"},
        {{.name = "林", .phone = "1", .qq = "1", .year = "1990", .month = "1", .day = "32"},
         "SUPER_VIP_CONCAT_BIRTH_ERROR"},
    };
    SuperVipView& card = openCard();
    // One form serves all the cases, which also shows that a fault leaves it open and ready for
    // another try.
    SuperVipConcat& form = openForm(card);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        fillIn(form, c.typed);
        tapOn(part(form, "btnOk"));
        EXPECT_FALSE(sending());
        // The whole list is compared, so a second tip for another fault in the same form would
        // fail.
        EXPECT_EQ(tips(2), std::vector<std::string>{_T(c.key)});
    }
    EXPECT_EQ(shown(form, "editName"), "林");
    // Nothing was sent, so the model has no member details yet.
    EXPECT_EQ(model().getAddressInfo(), nullptr);
    // The checks' edges that pass, and a year of letters, which no phone keyboard types.
    for (auto [year, month, day] :
         {std::tuple{"1900", "12", "31"}, {"2016", "2", "31"}, {"1990", "1", "1"}, {"1990", "02", "09"}}) {
        // An empty optional means no fault. Year, month and day are checked by range alone, not
        // against the calendar, so 31 February 2016 passes, and a leading zero as in 02 is
        // accepted.
        EXPECT_EQ(
            SuperVipConcat::fault({.name = "a", .phone = "1", .qq = "1", .year = year, .month = month, .day = day}),
            std::nullopt)
            << year << "-" << month << "-" << day;
    }
    // A year that is not a number must come back as the ordinary birthday fault and not as an
    // exception.
    EXPECT_EQ(SuperVipConcat::fault({.name = "a", .phone = "1", .qq = "1", .year = "abcd", .month = "1", .day = "1"}),
              "SUPER_VIP_CONCAT_BIRTH_ERROR");
}

TEST_F(SuperVipTest, AGoodFormIsSavedAndComesBackWithoutItsDetailsInTheLog) {
    // Created before the card opens, so that it catches the lines of every request in the test.
    AllLogLines logged;
    // & and = separate the fields of an encoded form, so a name holding them comes back whole only
    // if it is escaped. The day is the 31st of February, which the range checks let through.
    const Typed typed{.name = "林&小=鱼", .phone = "13800", .qq = "2468013", .year = "1990", .month = "2", .day = "31"};
    SuperVipView& card = openCard();
    SuperVipConcat& form = openForm(card);
    EXPECT_TRUE(part<CheckBox>(form, "chkMale").selected());
    fillIn(form, typed);
    // The tap goes to the panel around the box, not to the box itself. Choosing one gender must
    // clear the other.
    tapOn(part(form, "pnlFemale"));
    EXPECT_FALSE(part<CheckBox>(form, "chkMale").selected());
    EXPECT_TRUE(part<CheckBox>(form, "chkFemale").selected());
    tapOn(part(form, "btnOk"));
    EXPECT_TRUE(sending());
    answered();
    EXPECT_EQ(tips(0.1), std::vector<std::string>{_T("FUND_CONTACT_SUBMIT_SUCCESS")});
    // A good save leaves the form open, so the test has to close it before opening it again.
    EXPECT_TRUE(fixture.viewMgr().isOpen(SUPER_VIP_CONCAT));
    ASSERT_NE(model().getAddressInfo(), nullptr);
    EXPECT_EQ(model().getAddressInfo()->gender, VipAddressInfo::FEMALE);

    // Reopened, the form shows what was saved without asking again.
    tapOn(part(form, "btnClose"));
    advance(0.1, 1.0 / 60);
    SuperVipConcat& again = openForm(card);
    // The saved details come from the model, so opening the form needs no request.
    EXPECT_FALSE(sending());
    EXPECT_EQ(shown(again, "editName"), typed.name);
    EXPECT_EQ(shown(again, "editDay"), "31");
    EXPECT_TRUE(part<CheckBox>(again, "chkFemale").selected());
    tapOn(part(again, "btnClose"));
    tapOn(part(card, "btnClose"));
    advance(0.1, 1.0 / 60);

    // A later login's card hears it back from the server, the name whole through the form's encoding.
    ctrls().clear<SuperVipCtrl>();
    SuperVipView& later = openCard();
    // The controller was cleared, so these details can only have come with the server's answer to
    // the new card.
    ASSERT_NE(model().getAddressInfo(), nullptr);
    SuperVipConcat& filled = openForm(later);
    EXPECT_EQ(shown(filled, "editName"), typed.name);
    EXPECT_EQ(shown(filled, "editPhone"), typed.phone);
    EXPECT_EQ(shown(filled, "editQQ"), typed.qq);
    EXPECT_EQ(shown(filled, "editYear"), typed.year);
    EXPECT_EQ(shown(filled, "editMonth"), typed.month);
    EXPECT_TRUE(part<CheckBox>(filled, "chkFemale").selected());
    advance(2, 1.0 / 60);
    shots.shoot("super_vip_form");
    // The check comes last, when the save and the later load have both had their chance to write
    // to the log. An empty string means that no line mentioned the value.
    for (const std::string& secret : {typed.name, typed.phone, typed.qq})
        EXPECT_EQ(logged.mentioning(secret), "") << secret;
}

TEST_F(SuperVipTest, ARefusedSaveShowsItsTipAndKeepsTheForm) {
    SuperVipView& card = openCard();
    SuperVipConcat& form = openForm(card);
    // The service takes a phone number of digits alone; the form sends what was typed.
    fillIn(form, {.name = "林小鱼", .phone = "138-0000", .qq = "12345", .year = "1990", .month = "5", .day = "6"});
    tapOn(part(form, "btnOk"));
    answered();
    EXPECT_EQ(tips(0.1), std::vector<std::string>{_T("INVALID_ARG")});
    // The model takes over the details only after a good save, so a refused one must leave it
    // empty.
    EXPECT_EQ(model().getAddressInfo(), nullptr);
    EXPECT_TRUE(fixture.viewMgr().isOpen(SUPER_VIP_CONCAT));
    // The typed text stays as it was, so the player can correct the number without filling in the
    // rest again.
    EXPECT_EQ(shown(form, "editPhone"), "138-0000");
    EXPECT_EQ(shown(form, "editName"), "林小鱼");
}

}  // namespace
}  // namespace ondavel::test
