// The account system's screens by real taps and typing against the local server: the login with its saved
// accounts and their delete box, the registration by name and by phone with the SMS code, the password reset in two
// stages and the binding popup; each login goes on through the relay into the web login.
#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/ctrls/login_ctrl.h"
#include "app/models/login/saved_accounts.h"
#include "app/views/account/account_view_names.h"
#include "app/views/account/login_bind_account.h"
#include "app/views/account/sdk_login_view.h"
#include "app/views/account/sdk_reg_view.h"
#include "app/views/account/sdk_search_pwd_view.h"
#include "app/views/login/server_list_view_name.h"
#include "devserver/server_state.h"
#include "engine/io/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/list_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "support/all_log_lines.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/files_holding.h"
#include "support/paths.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

constexpr int ACCOUNT_PID = 38;

// The node named `name` below `parent`, for the parts that several panels of a screen share a name for.
template <class T = Node>
T& in(Node& parent, std::string_view name) {
    // Searches from a panel instead of the whole view: the registration has a `btnReg` in both
    // `pnlUserReg` and `pnlPhoneReg`, and only the parent tells them apart.
    return ViewBase::needChild<T>(parent, name);
}

// A test prepares accounts on the server, opens a screen, types and taps, and pumps until the
// answers are in. It then checks both ends: the server's accounts, and the preferences and views
// of the app.
class AccountScreens : public ServerTest {
protected:
    // Nobody is logged in: the screens do it.
    void SetUp() override {
        // These have to be in place before a test sends its first request. The keys are the
        // server's own, so that requests signed by the app are accepted.
        global().AUTH_URL = server.webBase() + "api.php";
        global().SHOP_URL = server.webBase() + "api.php";
        global().API_KEY = server.apiKey();
        global().APP_KEY = server.appKey();
        global().SDK_URL = server.webBase() + std::string(DevServer::accountPath);
        global().RELAY_URL = server.webBase() + std::string(DevServer::relayPath);
        global().PID = ACCOUNT_PID;
    }

    ViewMgr& views() { return fixture.viewMgr(); }
    bool isOpen(std::string_view name) { return views().isOpen(name); }
    // Finds a view that the app itself has opened and does not show one. A view that is missing,
    // closed or of another class throws with its name, which ends the test at once instead of
    // going on with a null pointer.
    template <class View>
    View& open(std::string_view name) {
        auto* view = dynamic_cast<View*>(views().getViewByName(name));
        if (!view || view->closed()) throw std::runtime_error(std::string(name) + " is not open");
        return *view;
    }
    Preferences& stored() { return preferences(); }
    // The newest tip up within the next second; empty when none is.
    static std::string lastTip() {
        const auto shown = tips(1);
        return shown.empty() ? std::string() : shown.back();
    }
    ZemboAccounts& accounts() { return server.state().zembo(); }
    LoginModel& model() { return ctrls().get<LoginCtrl>().getModel(); }

    // Until every web call has been answered.
    void answered() {
        ASSERT_TRUE(pumpUntil([&] { return fixture.app().http().pendingCount() == 0; }, true));
    }
    // The web login took the relay's channel credentials: the server list of its answer is up.
    bool loggedIn() {
        return pumpUntil([&] { return isOpen(SERVER_LIST_VIEW.name); }, true);
    }

    // Runs the opening to its end and then drains its requests, so a test starts with the screen
    // at rest and nothing pending.
    SdkLoginView& openLogin() {
        auto& view = static_cast<SdkLoginView&>(views().show(SDK_LOGIN_VIEW));
        run(0.6);
        answered();
        return view;
    }
    static std::string shown(const ViewBase& view, std::string_view box) { return part<EditBox>(view, box).text(); }
    // Has to come before `openLogin` for the screen to find the list when it fills its rows.
    void savedList(const std::vector<SavedAccount>& list) {
        savedAccounts::write(stored(), list);
        stored().flush();
    }

    Shots shots;
};

TEST_F(AccountScreens, AnAccountLogsInThroughTheRelayAndIsSaved) {
    accounts().add("coral_diver", "Shell-4821");
    SdkLoginView& login = openLogin();
    // Typed in capitals, the account is sent in small letters; the password keeps its case.
    typeInto(login, "editAccount", "Coral_Diver");
    typeInto(login, "editPwd", "Shell-4821");
    shots.shoot("sdk_login");
    tapOn(part(login, "btnLogin"));
    ASSERT_TRUE(loggedIn());
    // The channel account of the relay's user.
    EXPECT_EQ(model().getAuthInfo()->accountName, "ch_" + std::to_string(*accounts().idOf("coral_diver")));
    EXPECT_TRUE(model().isBindZemboUser());
    // Stored in the small letters that were sent, not as typed.
    EXPECT_EQ(stored().getString("account"), "coral_diver");
    EXPECT_EQ(stored().getString("pwd"), "Shell-4821");
    const auto saved = savedAccounts::read(stored());
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0].account, "coral_diver");
}

TEST_F(AccountScreens, AWrongPasswordShowsTheServersWordsAndSavesNothing) {
    accounts().add("coral_diver", "Shell-4821");
    SdkLoginView& login = openLogin();
    typeInto(login, "editAccount", "coral_diver");
    // Differs from the right password only in its first letter, which shows that this screen sends
    // the case as typed.
    typeInto(login, "editPwd", "shell-4821");
    tapOn(part(login, "btnLogin"));
    answered();
    EXPECT_EQ(lastTip(), "密码错误");
    // The list is written only after a login has succeeded, so the key does not even exist here.
    EXPECT_FALSE(stored().contains("accounts"));
    EXPECT_FALSE(isOpen(SERVER_LIST_VIEW.name));

    // An unknown account is refused with code 5 and its own words, and the chain stops there too.
    typeInto(login, "editAccount", "nobody");
    tapOn(part(login, "btnLogin"));
    answered();
    EXPECT_EQ(lastTip(), "账号不存在");
    EXPECT_FALSE(stored().contains("accounts"));
    EXPECT_FALSE(isOpen(SERVER_LIST_VIEW.name));
}

TEST_F(AccountScreens, EmptyFieldsAreRefusedWithTheirTipsAndSendNothing) {
    SdkLoginView& login = openLogin();
    // Emptied explicitly, so the test does not hang on what the screen filled in when it opened.
    typeInto(login, "editAccount", "");
    typeInto(login, "editPwd", "");
    // With both boxes empty the account is named first; the password's tip comes only once the
    // account is filled.
    tapOn(part(login, "btnLogin"));
    EXPECT_EQ(lastTip(), _T("LOGIN_ACCOUNT_IS_NULL"));
    typeInto(login, "editAccount", "diver");
    tapOn(part(login, "btnLogin"));
    EXPECT_EQ(lastTip(), _T("LOGIN_PWD_IS_NULL"));
    views().close(SDK_LOGIN_VIEW);

    auto& reg = static_cast<SdkRegView&>(views().show(SDK_REG_VIEW, {}));
    run(0.6);
    reg.selectTab(true);
    // The code button and the phone register button name an empty phone differently.
    tapOn(in(part(reg, "pnlPhoneReg"), "btnGetCode"));
    EXPECT_EQ(lastTip(), _T("LOGIN_PHONE_IS_NULL"));
    tapOn(in(part(reg, "pnlPhoneReg"), "btnReg"));
    EXPECT_EQ(lastTip(), _T("LOGIN_ACCOUNT_IS_NULL"));
    // With phone and password filled in, the missing code is the one thing left to refuse.
    typeInto(reg, "editPhone", "13800138000");
    typeInto(reg, "editPhonePwd", "pearl77");
    tapOn(in(part(reg, "pnlPhoneReg"), "btnReg"));
    EXPECT_EQ(lastTip(), _T("LOGIN_CODE_IS_NULL"));
    EXPECT_EQ(fixture.app().http().pendingCount(), 0U);
}

TEST_F(AccountScreens, TheFastRegistrationProposesANameAndARandomPasswordThenLogsIn) {
    SdkLoginView& login = openLogin();
    tapOn(part(login, "btnReg"));
    // The registration takes the login's place only after the answer, so the test drains the
    // requests first and then runs the change of screens.
    answered();
    run(0.6);
    ASSERT_FALSE(isOpen(SDK_LOGIN_VIEW.name));
    auto& reg = open<SdkRegView>(SDK_REG_VIEW.name);
    const std::string proposed = shown(reg, "editAccount");
    EXPECT_FALSE(proposed.empty());
    // The name is just a proposal: the server does not hold it until the register button is
    // tapped.
    EXPECT_FALSE(accounts().exists(proposed));
    const std::string pwd = shown(reg, "editPwd");
    // Six characters with a value of at least 100000 mean that the first digit is not 0; std::stoi
    // throws if the password is not a number.
    ASSERT_EQ(pwd.size(), 6U);
    EXPECT_GE(std::stoi(pwd), 100000);
    // The player has not chosen this password, so the box shows it readably.
    EXPECT_FALSE(part<EditBox>(reg, "editPwd").password());
    EXPECT_TRUE(part(reg, "pnlUserReg").visible());
    EXPECT_FALSE(part(reg, "pnlPhoneReg").visible());
    EXPECT_EQ(in<Text>(part(reg, "pnlTabUser"), "txtTab").color(), SdkRegView::TAB_ON);
    EXPECT_EQ(in<Text>(part(reg, "pnlTabPhone"), "txtTab").color(), SdkRegView::TAB_OFF);
    shots.shoot("sdk_register");

    tapOn(in(part(reg, "pnlUserReg"), "btnReg"));
    ASSERT_TRUE(loggedIn());
    // Checked with the text read from the box, so the password shown is proved to be the one
    // registered.
    EXPECT_EQ(accounts().check(proposed, pwd), ZemboAccounts::Check::ok);
    EXPECT_EQ(savedAccounts::read(stored()).front().account, proposed);
}

TEST_F(AccountScreens, APhoneRegistersWithItsSmsCodeThenLogsIn) {
    // Opened directly with a default account, so the login screen and its request for a name take
    // no part.
    auto& reg = static_cast<SdkRegView&>(views().show(SDK_REG_VIEW, {.defaultAccount = "diver1"}));
    run(0.6);
    tapOn(part(reg, "pnlTabPhone"));
    EXPECT_TRUE(part(reg, "pnlPhoneReg").visible());
    EXPECT_FALSE(part(reg, "pnlUserReg").visible());
    typeInto(reg, "editPhone", "13800138000");
    typeInto(reg, "editPhonePwd", "Pearl77");
    tapOn(in(part(reg, "pnlPhoneReg"), "btnGetCode"));
    answered();
    EXPECT_EQ(lastTip(), "验证码已发送, 请注意查收");
    // Read from the server's own record, in place of a message on a phone.
    const auto code = accounts().lastCode("13800138000");
    ASSERT_TRUE(code.has_value());

    // A wrong code stops the chain at the check.
    typeInto(reg, "editCode", *code == "111111" ? "222222" : "111111");
    tapOn(in(part(reg, "pnlPhoneReg"), "btnReg"));
    answered();
    EXPECT_EQ(lastTip(), "验证码错误");
    EXPECT_FALSE(accounts().exists("13800138000"));

    // The right code still works after the refused try, so a wrong guess does not use it up.
    typeInto(reg, "editCode", *code);
    tapOn(in(part(reg, "pnlPhoneReg"), "btnReg"));
    ASSERT_TRUE(loggedIn());
    // The capital P is kept here, whereas the reset and the binding popup lower-case their
    // passwords.
    EXPECT_EQ(accounts().check("13800138000", "Pearl77"), ZemboAccounts::Check::ok);
    EXPECT_EQ(stored().getString("account"), "13800138000");
}

TEST_F(AccountScreens, APasswordIsResetInTwoStagesAndTheNewOneLogsIn) {
    accounts().add("13800138000", "old-pearl");
    auto& reset = static_cast<SdkSearchPwdView&>(views().show(SDK_SEARCH_PWD_VIEW));
    run(0.6);
    // A number without an account is turned away when the code is asked for, before any stage
    // changes.
    typeInto(reset, "editPhone", "13900000000");
    tapOn(part(reset, "btnGetCode"));
    answered();
    EXPECT_EQ(lastTip(), "该手机号尚未注册");

    typeInto(reset, "editPhone", "13800138000");
    tapOn(part(reset, "btnGetCode"));
    answered();
    const auto code = accounts().lastCode("13800138000");
    ASSERT_TRUE(code.has_value());
    typeInto(reset, "editCode", *code);
    tapOn(part(reset, "btnNext"));
    answered();
    // While the new-password panel grows in, no button takes a touch.
    EXPECT_EQ(part(reset, "pnlContent").scale(), 0);
    // The buttons of both stages are checked, so neither the leaving panel nor the coming one can
    // take a tap halfway.
    for (const char* name : {"btnNext", "btnClose", "btnCancel", "btnReset"})
        EXPECT_FALSE(part<Button>(reset, name).touchEnabled()) << name;
    run(0.6);
    EXPECT_EQ(part(reset, "pnlNewPwd").scale(), 1);
    // Once the panel is fully grown, only the buttons of the visible stage answer.
    EXPECT_TRUE(part<Button>(reset, "btnReset").touchEnabled());
    EXPECT_FALSE(part<Button>(reset, "btnNext").touchEnabled());
    shots.shoot("sdk_reset");

    // The new password is lower-cased.
    typeInto(reset, "editNewPwd", " New-Pearl ");
    tapOn(part(reset, "btnReset"));
    answered();
    run(0.1);
    EXPECT_EQ(accounts().check("13800138000", "new-pearl"), ZemboAccounts::Check::ok);
    EXPECT_FALSE(isOpen(SDK_SEARCH_PWD_VIEW.name));
    // The test does not show this view itself. The reset screen leads to it after success, and
    // `open` throws if it did not.
    SdkLoginView& login = open<SdkLoginView>(SDK_LOGIN_VIEW.name);
    run(0.6);
    typeInto(login, "editAccount", "13800138000");
    // Typed in small letters on purpose: the login keeps the case of a password, so "New-Pearl"
    // would be refused here.
    typeInto(login, "editPwd", "new-pearl");
    tapOn(part(login, "btnLogin"));
    ASSERT_TRUE(loggedIn());
}

TEST_F(AccountScreens, CancellingTheNewPasswordGoesBackToTheFirstStage) {
    auto& reset = static_cast<SdkSearchPwdView&>(views().show(SDK_SEARCH_PWD_VIEW));
    run(0.6);
    // Goes straight to the second stage, without a code or the server, as only the way back is
    // tested.
    reset.showNewPassword();
    run(0.6);
    tapOn(part(reset, "btnCancel"));
    // Checked right after the tap: the second panel is gone at once, while the first stage's
    // buttons stay off until its panel has grown.
    EXPECT_EQ(part(reset, "pnlNewPwd").scale(), 0);
    EXPECT_FALSE(part<Button>(reset, "btnNext").touchEnabled());
    run(0.6);
    EXPECT_EQ(part(reset, "pnlContent").scale(), 1);
    EXPECT_TRUE(part<Button>(reset, "btnNext").touchEnabled());
    EXPECT_FALSE(part<Button>(reset, "btnReset").touchEnabled());
}

TEST_F(AccountScreens, AScreenClosedBeforeItsAnswerIsNotCalledBack) {
    accounts().add("13800138000", "old-pearl");
    // Places a reset code on the server directly, so that the tap on `btnNext` sends the only
    // request of this test.
    accounts().sendCode("13800138000", ZemboAccounts::Purpose::reset, server.state().random());
    auto& reset = static_cast<SdkSearchPwdView&>(views().show(SDK_SEARCH_PWD_VIEW));
    run(0.6);
    typeInto(reset, "editPhone", "13800138000");
    typeInto(reset, "editCode", *accounts().lastCode("13800138000"));
    tapOn(part(reset, "btnNext"));
    // Closed before any pumping, so the answer finds no screen. `reset` must not be used from here
    // on.
    views().close(SDK_SEARCH_PWD_VIEW);
    answered();
    // Runs on after the answer to give a late callback time to act; it would reach into the closed
    // screen or open it again.
    run(0.6);
    EXPECT_FALSE(isOpen(SDK_SEARCH_PWD_VIEW.name));
}

TEST_F(AccountScreens, TheSavedAccountsFillTheBoxesAndAreDeletedAfterTheBox) {
    // Two different passwords, so that the test can tell whether choosing a row changes both
    // boxes.
    savedList({{.account = "coral_diver", .pwd = "Shell-4821"}, {.account = "13800138000", .pwd = "pearl-77"}});
    // The boxes are filled from these two keys, the rows from the list written above.
    stored().setString("account", "coral_diver");
    stored().setString("pwd", "Shell-4821");
    SdkLoginView& login = openLogin();
    EXPECT_EQ(shown(login, "editAccount"), "coral_diver");
    EXPECT_EQ(shown(login, "editPwd"), "Shell-4821");
    auto& list = part<ListView>(login, "listAccount");
    ASSERT_EQ(list.itemCount(), 2U);
    EXPECT_EQ(in<Text>(*list.items()[1], "txtAccount").text(), "13800138000");
    // Two rows take less than the drop-down's height: it shrinks to them.
    EXPECT_LT(part(login, "pnlMoreAccount").size().height, 180);

    EXPECT_FALSE(login.listShown());
    tapOn(part(login, "btnShow"));
    EXPECT_TRUE(login.listShown());
    // A negative vertical scale turns the arrow upside down while the list is open.
    EXPECT_LT(part(login, "btnShow").scaleY(), 0);
    // The account in the box is the chosen row, drawn apart from the others; the next opening follows the box.
    const auto frameOf = [&](size_t row) { return dynamic_cast<Panel&>(*list.items()[row]).backgroundImage().frame(); };
    const auto chosenFrame = frameOf(0);
    const auto rowFrame = frameOf(1);
    EXPECT_NE(chosenFrame, rowFrame);
    shots.shoot("sdk_login_list");
    // One tap on a row fills both boxes and closes the list.
    tapOn(*list.items()[1]);
    EXPECT_FALSE(login.listShown());
    EXPECT_GT(part(login, "btnShow").scaleY(), 0);
    EXPECT_EQ(shown(login, "editAccount"), "13800138000");
    EXPECT_EQ(shown(login, "editPwd"), "pearl-77");

    // Cancelling the box changes nothing.
    tapOn(part(login, "btnShow"));
    // The two frames have changed places, because the box now holds the account of row 1.
    EXPECT_EQ(frameOf(0), rowFrame);
    EXPECT_EQ(frameOf(1), chosenFrame);
    tapOn(in(*list.items()[0], "btnDel"));
    ViewBase& box = open<ViewBase>(SDK_DEL_VIEW.name);
    run(0.6);
    // The box names the account of the tapped row, not the one in the login boxes.
    EXPECT_NE(part<Text>(box, "txtContent").text().find("coral_diver"), std::string::npos);
    tapOn(part(box, "btnCancel"));
    run(0.1);
    EXPECT_EQ(list.itemCount(), 2U);
    EXPECT_EQ(savedAccounts::read(stored()).size(), 2U);

    // Deleting another account than the boxes hold leaves them.
    tapOn(in(*list.items()[0], "btnDel"));
    // Waits for the confirmation box to finish opening before its button is tapped.
    run(0.6);
    tapOn(part(open<ViewBase>(SDK_DEL_VIEW.name), "btnDel"));
    run(0.1);
    EXPECT_FALSE(isOpen(SDK_DEL_VIEW.name));
    ASSERT_EQ(list.itemCount(), 1U);
    EXPECT_EQ(shown(login, "editAccount"), "13800138000");
    auto saved = savedAccounts::read(stored());
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0].account, "13800138000");

    // Deleting the account the boxes hold clears them.
    tapOn(in(*list.items()[0], "btnDel"));
    run(0.6);
    tapOn(part(open<ViewBase>(SDK_DEL_VIEW.name), "btnDel"));
    run(0.1);
    EXPECT_EQ(list.itemCount(), 0U);
    EXPECT_EQ(shown(login, "editAccount"), "");
    EXPECT_EQ(shown(login, "editPwd"), "");
    EXPECT_TRUE(savedAccounts::read(stored()).empty());
}

TEST_F(AccountScreens, WithoutSavedAccountsTheListIsEmptyAndTheBoxesShowTheLastAccount) {
    // Only the two keys of the last account are set and no list, so the boxes are shown not to
    // depend on it.
    stored().setString("account", "coral_diver");
    stored().setString("pwd", "Shell-4821");
    SdkLoginView& login = openLogin();
    EXPECT_EQ(part<ListView>(login, "listAccount").itemCount(), 0U);
    EXPECT_EQ(shown(login, "editAccount"), "coral_diver");
    EXPECT_EQ(shown(login, "editPwd"), "Shell-4821");
}

TEST_F(AccountScreens, TheBindPopupRegistersAndBindsTheChannelUser) {
    // The userID is what the new account gets bound to; it is looked up again as "10086" at the
    // end.
    const SdkLoginParams channel{.sdkUserID = "qq-10086", .token = "t", .userID = "10086"};
    auto& bind = static_cast<LoginBindAccount&>(
        views().show(LOGIN_BIND_ACCOUNT, {.openId = "open-10086", .sdkParams = channel, .phoneNum = "13800138000"}));
    run(0.6);
    // The phone number passed in is only a suggestion, and the test types another name over it.
    EXPECT_EQ(shown(bind, "editAccount"), "13800138000");
    EXPECT_TRUE(part<EditBox>(bind, "editPwd").password());
    bool bound = false;
    // Declared after `bound` and so destroyed before it: the listener tied to this owner writes
    // into `bound` by reference.
    Lifetime owner;
    // Registered before the tap, as the event could otherwise pass unheard.
    model().addEventListener(LoginModel::EVENT_BIND_ZEMBO_SUC, owner, [&] { bound = true; });
    typeInto(bind, "editAccount", " Sea_Captain ");
    typeInto(bind, "editPwd", "Anchor-9");
    tapOn(part(bind, "btnBind"));
    ASSERT_TRUE(pumpUntil([&] { return bound; }, true));
    // Both fields are trimmed and lower-cased; the saved list is not touched.
    EXPECT_EQ(accounts().check("sea_captain", "anchor-9"), ZemboAccounts::Check::ok);
    // Registration and binding are two results: the account exists, and the channel user points to
    // it.
    EXPECT_EQ(accounts().boundTo("10086"), accounts().idOf("sea_captain"));
    EXPECT_EQ(stored().getString("account"), "sea_captain");
    EXPECT_EQ(stored().getString("pwd"), "anchor-9");
    EXPECT_TRUE(stored().getBool("isBind"));
    EXPECT_FALSE(stored().contains("accounts"));
}

TEST_F(AccountScreens, SavedPasswordsAreNeverInTheClearOnDiskNorInTheLog) {
    // Made before anything is typed, so the whole login falls within the lines it gathers.
    AllLogLines log;
    accounts().add("coral_diver", "Shell-4821");
    SdkLoginView& login = openLogin();
    typeInto(login, "editAccount", "coral_diver");
    typeInto(login, "editPwd", "Shell-4821");
    tapOn(part(login, "btnLogin"));
    ASSERT_TRUE(loggedIn());
    // Makes sure that something was saved at all; without it the searches below would pass on an
    // empty folder.
    ASSERT_EQ(savedAccounts::read(stored()).size(), 1U);
    // Searches the whole scratch folder rather than one known file, for the password and then for
    // the account name.
    EXPECT_TRUE(filesHolding(scratchDir(), "Shell-4821").empty());
    EXPECT_TRUE(filesHolding(scratchDir(), "coral_diver").empty());
    EXPECT_EQ(log.mentioning("Shell-4821"), "");
}

}  // namespace
}  // namespace ondavel::test
