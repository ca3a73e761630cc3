// The settings window by real taps, over a role logged in on the local server.
#include "app/views/setting/setting_view.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include <fmt/printf.h>
#include <gtest/gtest.h>

#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/platform/stand_in_host.h"
#include "app/views/component/award_view_name.h"
#include "app/views/component/awards_view_name.h"
#include "app/views/component/nickname_field.h"
#include "app/views/setting/setting_phone.h"
#include "app/views/setting/setting_profile.h"
#include "app/views/setting/setting_sound.h"
#include "devserver/role_record.h"
#include "engine/audio/audio.h"
#include "engine/io/file_system.h"
#include "engine/io/preferences.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/paths.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

using Tab = SettingConst::Tab;

// Logs a role in and waits for its info, then gives the tests shorthand for the settings window:
// open() and close() for its life, shown() and marked() for what it displays, typeIn() for its
// unnamed edit boxes.
class SettingViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        role().setRoleId(roleId);
        ctrls().get<RoleCtrl>().getRoleInfo(roleId);
        // The window shows the role's id, nickname and avatar, so the info has to be there before
        // open(). A failed ASSERT in SetUp makes the test body be skipped.
        ASSERT_TRUE(pumpUntil([&] { return role().hasRoleInfo(); }));
    }

    RoleModel& role() { return ctrls().get<RoleCtrl>().getModel(); }
    LoginModel& login() { return ctrls().get<LoginCtrl>().getModel(); }
    SettingView& open(SettingViewParams params = {}) {
        return static_cast<SettingView&>(fixture.viewMgr().show(SETTING_VIEW, params));
    }
    void close() {
        fixture.viewMgr().close(SETTING_VIEW);
        run(0.1);
    }
    bool shown(SettingView& view, std::string_view name) { return part(view, name).visible(); }
    bool marked(SettingView& view, int tab) {
        // The search starts at the tab item because the mark has the same name under each tab. The
        // result is dereferenced unchecked, so the layout must hold imgSelected in every tab
        // passed here.
        return ViewBase::seekChild(&part(view, "tabItem" + std::to_string(tab)), "imgSelected")->visible();
    }
    // Whether the tip of text `key` shows now or within the next second.
    bool hasTip(const std::string& key) {
        // tips(1) lets up to a second pass, so a tip raised by a server answer still counts; tests
        // with exact clock sums must allow for that.
        const auto shownTips = tips(1);
        return std::find(shownTips.begin(), shownTips.end(), _T(key)) != shownTips.end();
    }
    // The edit box that the window made in the panel `panel`.
    EditBox* boxIn(SettingView& view, std::string_view panel) {
        for (const auto& child : part(view, panel).children())
            if (auto* box = dynamic_cast<EditBox*>(child.get())) return box;
        return nullptr;
    }
    // typeInto() finds its target by name, and these boxes are looked up by panel instead, so the
    // box carries the name "typed" just for the call. It is cleared afterwards, or a second box in
    // the same window, such as the code box after the phone box, would share it. A missing box
    // fails the test but returns only from this helper.
    void typeIn(SettingView& view, std::string_view panel, const std::string& text) {
        EditBox* box = boxIn(view, panel);
        ASSERT_NE(box, nullptr);
        box->setName("typed");
        typeInto(view, "typed", text);
        box->setName({});
    }

    Shots shots;
};

TEST_F(SettingViewTest, TheStripShowsTheProfileGiftCodeAndSoundTabs) {
    login().setAuthInfo({.accountName = "player1"});
    SettingView& view = open();
    run(0.3);
    shots.shoot("setting_profile", {100, 50, 824, 476});
    EXPECT_EQ(view.currentTab(), Tab::INFO);
    EXPECT_TRUE(marked(view, 1));
    EXPECT_TRUE(shown(view, "pnlContent1"));
    EXPECT_FALSE(shown(view, "pnlContent2"));
    for (int tab : {1, 2, 3}) EXPECT_TRUE(shown(view, "tabItem" + std::to_string(tab)));
    EXPECT_FALSE(shown(view, "tabItem4"));
    EXPECT_EQ(part<Text>(view, "txtRoleId").text(), std::to_string(roleId));
    EXPECT_EQ(part<Text>(view, "txtAccount").text(), "player1");

    tapOn(part(view, "tabItem2"));
    EXPECT_TRUE(shown(view, "pnlContent2"));
    EXPECT_FALSE(shown(view, "pnlContent1"));
    shots.shoot("setting_gift_code", {100, 50, 824, 476});
    tapOn(part(view, "tabItem3"));
    EXPECT_EQ(view.currentTab(), Tab::SOUND);
    EXPECT_TRUE(marked(view, 3));
    EXPECT_FALSE(marked(view, 2));
    EXPECT_TRUE(shown(view, "pnlContent3"));
    shots.shoot("setting_sound", {100, 50, 824, 476});
    // Touching the current tab again changes nothing.
    tapOn(part(view, "tabItem3"));
    EXPECT_TRUE(shown(view, "pnlContent3"));
    EXPECT_TRUE(marked(view, 3));
}

TEST_F(SettingViewTest, TheStoreEditionLeavesNoGapForTheGiftCodeTab) {
    // The normal place of the second tab is read from a window opened before any switch is set,
    // then compared with the third tab's place in both editions.
    const Vec2 second = part(open(), "tabItem2").position();
    close();
    for (bool store : {true, false}) {
        FuncStatus switches;
        switches.set(std::string(FuncStatus::APPSTORE.name), store);
        login().setFuncStatus(switches);
        SettingView& view = open();
        EXPECT_EQ(shown(view, "tabItem2"), !store);
        // In the store edition the third tab moves into the second one's place; otherwise it must
        // be somewhere else. Running true before false also shows that the shift does not stay
        // behind in the next window.
        EXPECT_EQ(part(view, "tabItem3").position() == second, store);
        close();
    }
}

TEST_F(SettingViewTest, OpenedOnThePhoneTabItShowsItsContentWithNoTabMarked) {
    // The phone tab has no visible item in the strip, so the opening index is the way in, and
    // leaving it through tab 1 offers no way back.
    SettingView& view = open({.index = Tab::BIND_PHONE});
    run(0.3);
    shots.shoot("setting_bind_phone", {100, 50, 824, 476});
    EXPECT_TRUE(shown(view, "pnlContent4"));
    for (int tab : {1, 2, 3}) EXPECT_FALSE(marked(view, tab));
    tapOn(part(view, "tabItem1"));
    EXPECT_TRUE(shown(view, "pnlContent1"));
    EXPECT_FALSE(shown(view, "pnlContent4"));
    EXPECT_FALSE(shown(view, "tabItem4"));
}

TEST_F(SettingViewTest, TheAvatarArrowsWrapRoundAndSaveSendsTheAcceptedName) {
    SettingView& view = open();
    // From 1 to the left: 5, then 4; to the right: 5 again.
    tapOn(part(view, "btnLeft"));
    tapOn(part(view, "btnLeft"));
    tapOn(part(view, "btnRight"));
    roundTrip();
    // The arrows change the choice in the window alone: the server keeps avatar 1 until the save
    // button is tapped.
    EXPECT_EQ(serverRole().avatar, 1);
    tapOn(part(view, "btnSave"));
    roundTrip();
    EXPECT_EQ(serverRole().avatar, 5);
    // The name was not edited, so the save sends the role's present nickname along with the new
    // avatar.
    EXPECT_EQ(serverRole().nickname, "Marlin");
    EXPECT_TRUE(hasTip("SETTING_CHANGE_SUCCESS"));
}

TEST_F(SettingViewTest, ANicknameIsTrimmedAndOneWithAListedPhraseIsRefused) {
    const auto folder = scratchDir();
    std::filesystem::create_directories(folder / "misc");
    // A list of its own, beside the shipped one.
    std::ofstream(folder / "misc" / "test_words.dat") << "坏蛋|1\n";
    fixture.engine().files().addSearchPath(folder);
    // The word list is found through the search path added just above, so the path has to come
    // first.
    wordFilter().init("misc/test_words.dat");
    SettingView& view = open();
    typeIn(view, "pnlNickname", "  海龟 ");
    EXPECT_EQ(boxIn(view, "pnlNickname")->text(), "海龟");
    // The listed phrase is the last two of these three characters, so a match inside a longer name
    // is enough to refuse it.
    typeIn(view, "pnlNickname", "大坏蛋");
    EXPECT_TRUE(hasTip("NICKNAME_IS_VALID"));
    // A refused name puts the last accepted one back in the box, and that is what the save below
    // sends.
    EXPECT_EQ(boxIn(view, "pnlNickname")->text(), "海龟");
    tapOn(part(view, "btnSave"));
    roundTrip();
    EXPECT_EQ(serverRole().nickname, "海龟");

    // Nothing left after the blanks: no name to send.
    typeIn(view, "pnlNickname", "   ");
    tapOn(part(view, "btnSave"));
    EXPECT_TRUE(hasTip("NICKNAME_IS_NULL"));
    roundTrip();
    // The empty name stops at the client: the tip appears and the server still has the name saved
    // before.
    EXPECT_EQ(serverRole().nickname, "海龟");
}

TEST_F(SettingViewTest, TheDiceDrawsThreeCapitalsAndANumber) {
    SettingView& view = open();
    // The number runs from 1000 to 9999, with no leading zero. The draw is random, so it is
    // repeated twenty times below to make a stray form likely to show.
    const std::regex form("[A-Z]{3}[1-9][0-9]{3}");
    for (int i = 0; i < 20; ++i) {
        tapOn(part(view, "btnRandName"));
        EXPECT_TRUE(std::regex_match(boxIn(view, "pnlNickname")->text(), form)) << boxIn(view, "pnlNickname")->text();
    }
}

TEST_F(SettingViewTest, AGiftCodeIsSentTrimmedAndEmptiedOnceRedeemed) {
    SettingView& view = open({.index = Tab::GIFT_CODE});
    typeIn(view, "pnlCode", "   ");
    tapOn(part(view, "btnEnterCode"));
    roundTrip();
    // The blanks went as the empty code, which the server refuses.
    EXPECT_TRUE(serverRole().usedGiftCodes.empty());
    EXPECT_EQ(tips().size(), 1U);

    typeIn(view, "pnlCode", " WELCOME ");
    tapOn(part(view, "btnEnterCode"));
    // The box is emptied when the server accepts the code, not at the tap, so the test waits for
    // it before it looks at the record and the popup.
    ASSERT_TRUE(pumpUntil([&] { return boxIn(view, "pnlCode")->text().empty(); }));
    EXPECT_TRUE(serverRole().usedGiftCodes.count("WELCOME"));
    EXPECT_TRUE(fixture.viewMgr().isOpen(AWARD_VIEW));
}

TEST_F(SettingViewTest, LettingGoOfASliderStoresBothVolumes) {
    // Stored before the window opens, because the sliders take their start from the preferences.
    // Music has no stored value here and starts at 100.
    preferences().setInt(SettingSound::SOUND, 40);
    SettingView& view = open({.index = Tab::SOUND});
    auto& music = part<Slider>(view, "sldMusic");
    auto& sound = part<Slider>(view, "sldSound");
    EXPECT_EQ(music.percent(), 100);
    EXPECT_EQ(sound.percent(), 40);

    // The drag starts 4 units inside the right end, where the knob stands at 100 percent, and ends
    // a quarter along the bar, so the result should be near 25; the test asks only for less than
    // 40.
    const Rect bar = music.worldBox();
    const Vec2 from{bar.maxX() - 4, bar.y + bar.height / 2};
    const Vec2 to{bar.x + bar.width / 4, from.y};
    // The last argument keeps the finger down, so the slider has moved but nothing may be stored
    // yet.
    drag(from, to, 6, 1.0 / 60, false);
    EXPECT_LT(music.percent(), 40);
    EXPECT_FALSE(preferences().contains(SettingSound::MUSIC));
    // A cancelled touch ends the drag without a release and must not store either.
    touch(TouchPhase::cancelled, to);
    EXPECT_FALSE(preferences().contains(SettingSound::MUSIC));

    // The same drag, this time with the finger lifted, stores the music volume. The sound slider
    // was not touched and keeps 40, which is 0.4 as an engine volume.
    drag(from, to, 6);
    EXPECT_EQ(preferences().getInt(SettingSound::MUSIC), music.percent());
    EXPECT_EQ(preferences().getInt(SettingSound::SOUND), 40);
    EXPECT_FLOAT_EQ(engine().audio().musicVolume(), static_cast<float>(music.percent()) / 100);
    EXPECT_FLOAT_EQ(engine().audio().effectsVolume(), 0.4F);
}

TEST_F(SettingViewTest, TheDebugLineShowsForTheBooleanSwitchAlone) {
    for (bool on : {false, true}) {
        FuncStatus switches;
        // In the first pass the switch is left unset rather than set to false, so this covers a
        // server that does not send it at all.
        if (on) switches.set(std::string(FuncStatus::DEBUG.name), true);
        login().setFuncStatus(switches);
        EXPECT_EQ(shown(open({.index = Tab::SOUND}), "txtDebug"), on);
        close();
    }
}

class SettingPhoneTest : public SettingViewTest {
protected:
    void SetUp() override {
        SettingViewTest::SetUp();
        auto standIn = std::make_unique<StandInHost>();
        host = standIn.get();
        engine().setHost(std::move(standIn));
        // Android is chosen because the desktops refuse phone binding before the host is called.
        engine().setPlatform(Platform::android);
    }
    void TearDown() override { engine().setHost(nullptr); }

    StandInHost* host = nullptr;
};

TEST_F(SettingPhoneTest, AskingForCodesWaitsThirtySecondsAfterOneWasSent) {
    SettingView* view = &open({.index = Tab::BIND_PHONE});
    tapOn(part(*view, "btnGetVerify"));
    EXPECT_TRUE(hasTip("SETTING_PHONE_NUM_NULL"));
    EXPECT_EQ(host->count("getVerificationCode"), 0);

    typeIn(*view, "pnlPhone", " 13800000000 ");
    tapOn(part(*view, "btnGetVerify"));
    EXPECT_EQ(host->count("getVerificationCode"), 1);
    // Plays the report that a code was sent, which is what starts the wait; the tap alone does
    // not.
    role().sendVerifyCode();
    EXPECT_TRUE(hasTip("SETTING_SEND_VERIFY_CODE_SUC"));

    advance(12.5);
    tapOn(part(*view, "btnGetVerify"));
    // 30 - 12.5 leaves 17.5 seconds. Comparing the whole list also shows that the tap raised this
    // tip and no other, and the host count stays at 1.
    EXPECT_EQ(tips(), std::vector<std::string>{fmt::sprintf(_T("SETTING_VERIFY_CODE_CD"), 17.5)});
    EXPECT_EQ(host->count("getVerificationCode"), 1);

    // The wait holds across windows, and ends thirty seconds after the report.
    close();
    view = &open({.index = Tab::BIND_PHONE});
    typeIn(*view, "pnlPhone", "13800000000");
    // 12.5 + 17.25 makes 29.75 seconds, just short of the end, so this tap is still refused. The
    // next step adds 0.26 and passes 30, and the host gets its second call.
    advance(17.25);
    tapOn(part(*view, "btnGetVerify"));
    EXPECT_EQ(host->count("getVerificationCode"), 1);
    advance(0.25 + 0.01);
    tapOn(part(*view, "btnGetVerify"));
    EXPECT_EQ(host->count("getVerificationCode"), 2);
}

TEST_F(SettingPhoneTest, BindingShowsTheNumberAndTheReward) {
    SettingView& view = open({.index = Tab::BIND_PHONE, .bindSource = LoginConst::Funnel::ACTIVITY_BIND});
    // With both boxes empty the answer is the tip about the code.
    tapOn(part(view, "btnBind"));
    EXPECT_TRUE(hasTip("SETTING_VERIFY_CODE_NULL"));

    typeIn(view, "pnlPhone", "13800000000");
    tapOn(part(view, "btnGetVerify"));
    typeIn(view, "pnlVerify", "123456");
    tapOn(part(view, "btnBind"));
    ASSERT_TRUE(pumpUntil([&] { return role().isBindPhone(); }));
    run(0.1);
    EXPECT_TRUE(hasTip("SETTING_BIND_PHONE_SUCCESS"));
    EXPECT_EQ(role().getBindPhone(), "13800000000");
    EXPECT_EQ(part<Text>(view, "txtPhoneNumber").text(), "13800000000");
    for (const char* gone : {"txtVerifyTitle", "pnlVerify", "btnBind", "btnGetVerify"})
        EXPECT_FALSE(shown(view, gone)) << gone;
    // The window was open when the binding succeeded, so its phone box still exists and is hidden.
    // A window opened with a phone already bound makes no boxes at all, as the next test checks.
    EXPECT_FALSE(boxIn(view, "pnlPhone")->visible());
    EXPECT_TRUE(fixture.viewMgr().isOpen(AWARD_VIEW));
}

TEST_F(SettingPhoneTest, ABoundPhoneShowsTheNumberAlone) {
    // Written straight into the model before open(), since the window decides at opening whether
    // to make the edit boxes.
    role().getRoleInfo().mobileNum = "13900000000";
    SettingView& view = open({.index = Tab::BIND_PHONE});
    EXPECT_EQ(part<Text>(view, "txtPhoneNumber").text(), "13900000000");
    EXPECT_EQ(boxIn(view, "pnlPhone"), nullptr);
    EXPECT_EQ(boxIn(view, "pnlVerify"), nullptr);
    for (const char* gone : {"txtVerifyTitle", "btnBind", "btnGetVerify", "txtPwdTitle", "txtPrompt"})
        EXPECT_FALSE(shown(view, gone)) << gone;
}

TEST_F(SettingPhoneTest, TheDesktopsAnswerThatBindingIsNotOpen) {
    engine().setPlatform(Platform::windows);
    SettingView& view = open({.index = Tab::BIND_PHONE});
    typeIn(view, "pnlPhone", "13800000000");
    typeIn(view, "pnlVerify", "123456");
    tapOn(part(view, "btnGetVerify"));
    tapOn(part(view, "btnBind"));
    // One tip for each of the two taps. Both boxes are filled, so the refusal comes from the
    // platform and not from a missing number or code.
    EXPECT_EQ(tips(1), (std::vector<std::string>{_T("FUNC_NOT_OPEN"), _T("FUNC_NOT_OPEN")}));
    EXPECT_TRUE(host->calls().empty());
}

}  // namespace
}  // namespace ondavel::test
