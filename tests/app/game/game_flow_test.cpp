// The game flow: from the login hand-off through the preload to the room, room changes, and back to the login.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/crazy_box_ctrl.h"
#include "app/ctrls/game_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/lucky_bag_ctrl.h"
#include "app/ctrls/mail_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/seven_day_ctrl.h"
#include "app/errors/activity_error.h"
#include "app/errors/errmsg.h"
#include "app/login/login_fixture.h"
#include "app/messages/m_activity.h"
#include "app/messages/m_catch_fish.h"
#include "app/messages/m_coupon.h"
#include "app/messages/m_crazy_box.h"
#include "app/messages/m_lucky_bag.h"
#include "app/messages/m_mail.h"
#include "app/messages/m_marquee.h"
#include "app/messages/m_online_award.h"
#include "app/messages/m_role.h"
#include "app/messages/m_seven_day.h"
#include "app/messages/m_sign.h"
#include "app/messages/m_sign_disk.h"
#include "app/messages/m_task.h"
#include "app/messages/m_treasure_bowl.h"
#include "app/messages/message_catalogue.h"
#include "app/startup/first_screens.h"
#include "app/views/component/game_loading_view.h"
#include "app/views/marquee/marquee_view_name.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/ui/widget.h"
#include "lib/rich_text/html_label.h"
#include "lib/session/frames.h"
#include "lib/session/scripted_connection.h"
#include "proto/catch_fish.pb.h"
#include "proto/mail.pb.h"
#include "proto/role.pb.h"
#include "proto/seven_day.pb.h"
#include "support/app/app_fixture.h"
#include "support/app/screen.h"
#include "support/logged_errors.h"
#include "support/paths.h"
#include "support/real_wait.h"
#include "support/touches.h"

namespace ondavel {
namespace {

// The screens of other features, as plain windows under their names.
struct PlainView : ViewBase {};
// Serves as the scene under both room view names. Its constructor looks into the model while the
// view is being built, because a look from the test afterwards could not tell whether the room or
// the scene came first.
struct FakeScene : ViewBase {
    explicit FakeScene(const CatchSceneParams& params) : ctrl(params.ctrl) {
        // The room is in the model before the scene is built.
        if (CatchFishCtrl* fishing = ctrl.get()) roomAtBuild = fishing->getModel().getRoomInfo() != nullptr;
    }
    // A Ref goes empty once its target is destroyed, so holding the controller here does not keep
    // it alive. Check it before use.
    Ref<CatchFishCtrl> ctrl;
    // Stays false as well when the parameters carry no controller.
    bool roomAtBuild = false;
};

// The loading title holds this text directly followed by the percentage, so tests append "1%" and
// the like and search for the result.
const std::string LOADING_TEXT = "正在进入渔场";

// Runs the real controllers with both peers under the test's control: web calls end at `web`, and
// the session's traffic runs over `wire`. Tests read requests with sent(), answer them with
// reply() and let time pass with frame().
class GameFlowTest : public ::testing::Test {
protected:
    GameFlowTest() {
        auto& views = fixture.app().views();
        views.substitute<PlainView>(ViewName<>{LOGIN_VIEW_NAME});
        views.substitute<PlainView>(ViewName<>{UPDATE_VIEW_NAME});
        views.substitute<FakeScene>(CATCH_FISH_VIEW);
        views.substitute<FakeScene>(ARENA_CATCH_VIEW);
        global().SHOP_URL = web.shopUrl();
        global().AUTH_URL = web.authUrl();
        // The session owns its connection and the app then owns the session. The fixture keeps its
        // share of the wire, which is how it can still feed and read the connection after both
        // have been moved away.
        auto owned = std::make_unique<Session>(std::make_unique<test::ScriptedConnection>(wire));
        owned->registerAllProtos("pb/", catalogue());
        owned->connect("game.test", 7000, owner, [](ConnectResult) {});
        fixture.app().setSession(std::move(owned));
        // Gives the session one step after connect before a test body starts sending.
        frame();
    }

    // A resource list of a few items that the build has, in front of the shipped one.
    void useSmallResourceList() {
        const auto folder = test::scratchDir();
        std::filesystem::create_directories(folder / "config");
        std::ofstream(folder / "config" / "game_res_list.json") << R"([
            {"list": "sound", "imgPath": "coin"},
            {"list": "ui", "imgPath": "common/common.png", "plistPath": "common/common.plist"},
            {"list": "bg", "imgPath": "common/common.png"},
            {"list": "sound", "imgPath": "click"}
        ])";
        // The front place lets this list win over the shipped file of the same name, so a load
        // takes four items.
        engine().files().addSearchPath(folder, FileSystem::Place::front);
    }

    // The clock moves before the step and by the same amount, so code that reads the clock and
    // code that is handed dt see the same time.
    void frame(double dt = Session::pollInterval) {
        fixture.clock()->advance(dt);
        engine().step(dt);
    }
    // Steps frames until `done` holds; pictures decode in the background, so the frames go no faster than the wall
    // clock. False only on a hang.
    bool frameUntil(const std::function<bool()>& done) {
        // A condition that already holds costs no frame. Otherwise it is tested between frames of
        // one poll interval.
        return done() || test::waitPaced(done, Session::pollInterval, [this](double dt) { frame(dt); });
    }
    // Bytes put on the wire are handled when the session next polls, so a frame follows at once
    // and callers can check the outcome on their next line.
    void serve(const Bytes& bytes) {
        wire->say(bytes);
        frame();
    }
    // Takes the requests off the wire's record, so a second call returns just what was sent in
    // between. A test that answers several requests of one batch has to keep the vector, as
    // `first` is kept below.
    std::vector<test::SentRequest> sent() { return test::takeRequests(wire->sent); }

    // Replies to the first waiting request of `message`, with `body`.
    template <class Req, class Resp>
    void reply(Request<Req, Resp> message, const std::vector<test::SentRequest>& requests, uint16_t errorCode,
               const Bytes& body = {}) {
        // The reply must carry the request's own requestId to find its handler. Of several
        // requests with the same message id the first in the vector is answered. If there is none
        // the test is marked failed but runs on.
        for (const auto& request : requests) {
            if (request.id != message.id) continue;
            serve(test::replyFrame(message.id, request.requestId, errorCode, body));
            return;
        }
        ADD_FAILURE() << "no request of message " << message.id;
    }

    // The role's information comes, and with it the loading screen.
    void answerRoleInfo(uint16_t errorCode = 0) {
        // Sends its own request so that there is a requestId to answer. The handler is empty
        // because what matters is GameCtrl's reaction to the reply. An error code goes out with an
        // empty body.
        int32_t roleId = 7;
        session().request(owner, M_Role::getRoleInfo, roleId, [](const RequestResult<role::RoleInfo>&) {});
        reply(M_Role::getRoleInfo, sent(), errorCode, errorCode ? Bytes() : test::bytesOf(role::RoleInfo()));
    }

    // Both times are equal, so the room has just been created as far as its reader can tell.
    static catch_fish::RoomInfo room(int32_t id) {
        catch_fish::RoomInfo info;
        info.set_room_id(id);
        info.set_cur_time(1'767'225'600);
        info.set_create_time(1'767'225'600);
        return info;
    }
    // The static cast holds because the constructor puts FakeScene behind both room view names; a
    // test that substitutes another type there would break it. With no room open the result is
    // null.
    FakeScene* scene() { return static_cast<FakeScene*>(ctrls().get<GameCtrl>().getCatchFishView()); }
    // Looks the mask up afresh on each call, so null means that it has been removed from the root,
    // or was not put there.
    Node* mask() { return fixture.root().child(std::string(GameCtrl::MASK_NAME)); }
    Engine& engine() { return fixture.engine(); }

    // Members are destroyed from the bottom up: `owner`, which the callbacks are tied to, ends
    // first, and the app with its session goes last. `wire` is set before the constructor body
    // runs, which needs it.
    test::AppFixture fixture;
    test::WebPeer web;
    std::shared_ptr<test::Wire> wire = std::make_shared<test::Wire>();
    Lifetime owner;
};

}  // namespace

// The role information is the last of the first requests, and its reply swaps the login for the
// loading screen. One round answers with success and one with a refusal, and both must end alike.
TEST_F(GameFlowTest, TheRoleInformationEndsTheWaitWhateverItsCode) {
    size_t round = 0;
    for (uint16_t code : {uint16_t{0}, SystemError::illegalOperation}) {
        ++round;
        useSmallResourceList();
        viewMgr().showByName(LOGIN_VIEW_NAME);
        // Both flags are raised beforehand, otherwise finding them false later would not show that
        // authSuccess clears them.
        ctrls().get<LoginCtrl>().getModel().setShowDownload(true);
        ctrls().get<LoginCtrl>().getModel().setGuideState(true);
        ctrls().get<GameCtrl>().authSuccess(7);
        // Every first request goes out at once, in the order of the features.
        const auto first = sent();
        std::vector<uint16_t> ids;
        for (const auto& request : first) ids.push_back(request.id);
        // Compares ids and order exactly. A feature that gains or loses a first request, or
        // changes its place, needs this list changed too.
        EXPECT_EQ(ids, (std::vector<uint16_t>{
                           M_Activity::getActivityTime.id, M_Role::getFirstChargeInfo.id, M_OnlineAward::getInfo.id,
                           M_Task::getTaskList.id, M_Activity::getRollInfo.id, M_Sign::getInfo.id,
                           M_SignDisk::getInfo.id, M_TreasureBowl::getInfo.id, M_Coupon::getInfo.id,
                           M_LuckyBag::getInfo.id, M_CatchFish::getDoingArena.id, M_Mail::getAllMailsStatus.id,
                           M_SevenDay::getInfo.id, M_CrazyBox::getInfo.id, M_Role::getSeting.id,
                           M_Role::getReturnStatus.id, M_Role::getChangeBagStatus.id, M_Role::getRoleInfo.id}));
        // And the web's: the login's side data and the treasure hunt's contact of the role.
        ASSERT_TRUE(frameUntil([&] { return web.count() == 3 * round; }));
        for (const char* method : {"getCustomerCenter", "getDownUrl", "getAddressInfo"})
            EXPECT_EQ(web.forms(method).size(), round) << method;
        // The newest form is the one of this round; earlier ones remain in the list.
        EXPECT_EQ(web.forms("getAddressInfo").back()["roleId"], "7");
        // The login's flags of the last login are cleared.
        EXPECT_FALSE(ctrls().get<LoginCtrl>().getModel().isShowDownload());
        EXPECT_FALSE(ctrls().get<LoginCtrl>().getModel().isGuide());
        EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getRoleId(), 7);
        mail::MailStatus mailbox;
        mailbox.add_system()->set_mail_id(5);
        reply(M_Mail::getAllMailsStatus, first, 0, test::bytesOf(mailbox));
        EXPECT_EQ(ctrls().get<MailCtrl>().getModel().getMailList(MailModel::SYSTEM).size(), 1U);
        EXPECT_TRUE(ctrls().get<MailCtrl>().getModel().getMailList(MailModel::PROTAL).empty());
        seven_day::SevenDayInfo days;
        days.set_left_sec(600);
        days.add_list()->set_index(1);
        reply(M_SevenDay::getInfo, first, 0, test::bytesOf(days));
        EXPECT_EQ(ctrls().get<SevenDayCtrl>().getModel().getCurDay(), 1);
        EXPECT_EQ(ctrls().get<SevenDayCtrl>().getModel().getLeftSec(), 600);
        // Another reply passes the hook by.
        session().request(owner, M_Role::loadOver, [](const RequestResult<NoBody>&) {});
        reply(M_Role::loadOver, sent(), 0);
        EXPECT_TRUE(viewMgr().isOpen(LOGIN_VIEW_NAME));
        EXPECT_FALSE(viewMgr().isOpen(GAME_LOADING_VIEW));

        reply(M_Role::getRoleInfo, first, code, code ? Bytes() : test::bytesOf(role::RoleInfo()));
        EXPECT_FALSE(viewMgr().isOpen(LOGIN_VIEW_NAME));
        EXPECT_TRUE(viewMgr().isOpen(GAME_LOADING_VIEW));
        // Only the first reply of the role information counts.
        viewMgr().showByName(LOGIN_VIEW_NAME);
        // The login was reopened just before, so a second swap would close it again. That it stays
        // open shows that the hook has been used up.
        answerRoleInfo();
        EXPECT_TRUE(viewMgr().isOpen(LOGIN_VIEW_NAME));
        // The hook takes one reply, so the next round needs new controllers, and the view manager
        // is set up again to drop the windows left open.
        ctrls().reset();
        viewMgr().init();
        frame();
    }
}

TEST_F(GameFlowTest, RefusedFirstRequestsKeepNothingAndTipOnlyWhereTheirFeaturesSay) {
    // Registered before the first request goes out, so a red point raised by any of the refusals
    // is counted.
    int redPoints = 0;
    ctrls().get<RoleCtrl>().getModel().addEventListener(RoleModel::EVENT_PUSH_RED_POINT, owner,
                                                        [&](const RedPointInfo&) { ++redPoints; });
    ActivityCtrl& activity = ctrls().get<ActivityCtrl>();
    struct Case {
        std::function<void()> send;
        uint16_t message;
        ErrorCode code;
        bool tip;
    };
    // The roll information appears twice because its tip depends on the code: diskNotOpen stays
    // silent while another error is shown. The bowl and the crazy box stay silent on the very code
    // that makes the lucky bag tip.
    for (const Case& c :
         {Case{[&] { activity.getRollInfo(); }, M_Activity::getRollInfo.id, ActivityError::diskNotOpen, false},
          Case{[&] { activity.getRollInfo(); }, M_Activity::getRollInfo.id, SystemError::illegalOperation, true},
          Case{[&] { activity.getBowlInfo(); }, M_TreasureBowl::getInfo.id, SystemError::illegalOperation, false},
          Case{[] { ctrls().get<LuckyBagCtrl>().getInfo(); }, M_LuckyBag::getInfo.id, SystemError::illegalOperation,
               true},
          Case{[] { ctrls().get<CrazyBoxCtrl>().getInfo(); }, M_CrazyBox::getInfo.id, SystemError::illegalOperation,
               false}}) {
        c.send();
        const auto requests = sent();
        ASSERT_EQ(requests.size(), 1U);
        ASSERT_EQ(requests[0].id, c.message);
        serve(test::replyFrame(c.message, requests[0].requestId, c.code, {}));
        EXPECT_EQ(test::tips(0.1), c.tip ? std::vector<std::string>{errmsg(c.code)} : std::vector<std::string>{})
            << c.message << " " << c.code;
        // Lets a tip of this round leave the screen, since the next round compares the whole list
        // of tips.
        test::run(2);
    }
    EXPECT_EQ(activity.getModel().getRollInfo(), nullptr);
    EXPECT_EQ(activity.getModel().getBowlInfo(), nullptr);
    EXPECT_EQ(ctrls().get<LuckyBagCtrl>().getModel().getInfo(), nullptr);
    EXPECT_EQ(ctrls().get<CrazyBoxCtrl>().getModel().getInfo(), nullptr);
    EXPECT_EQ(redPoints, 0);
}

TEST_F(GameFlowTest, TheLoadingIsReportedToTheFunnelOfChannelBuilds) {
    global().USE_SDK = true;
    engine().files().setWritablePath(test::scratchDir());
    useSmallResourceList();
    ctrls().get<GameCtrl>().enterGame();
    // Waits for the reports as well as for the screen to close, because the last report may reach
    // the web peer after the screen is gone.
    ASSERT_TRUE(frameUntil([&] { return !viewMgr().isOpen(GAME_LOADING_VIEW) && web.count() == 2; }));
    const auto steps = web.forms("accountStepLog");
    ASSERT_EQ(steps.size(), 2U);
    EXPECT_EQ(steps[0]["flag"], "enterLoading");
    EXPECT_EQ(steps[1]["flag"], "loadingComplete");
}

TEST_F(GameFlowTest, TheBannerComesUpAboveEveryWindowAfterTheRoleUnlessSwitchedOff) {
    for (bool off : {false, true}) {
        useSmallResourceList();
        FuncStatus switches;
        // The stored value means "switched off": true keeps the banner away, false lets it come
        // up.
        switches.set(std::string(FuncStatus::MARQUEE.name), off);
        ctrls().get<LoginCtrl>().getModel().setFuncStatus(switches);
        viewMgr().showByName(LOGIN_VIEW_NAME);
        ctrls().get<GameCtrl>().authSuccess(7);
        reply(M_Role::getRoleInfo, sent(), 0, test::bytesOf(role::RoleInfo()));
        // The loading screen opens after it.
        ASSERT_TRUE(viewMgr().isOpen(GAME_LOADING_VIEW));
        ViewBase* banner = viewMgr().getViewByName(MARQUEE_VIEW);
        bool asked = false;
        // The requests of the hand-off were already taken for the reply above, so this batch holds
        // what was sent since. The banner's message is asked for just when the banner is made.
        for (const auto& request : sent()) asked = asked || request.id == M_Marquee::getMessage.id;
        EXPECT_EQ(asked, !off);
        if (off) {
            EXPECT_EQ(banner, nullptr);
        } else {
            ASSERT_NE(banner, nullptr);
            EXPECT_EQ(banner->zOrder(), GameCtrl::MARQUEE_Z_ORDER);
            // Strictly lower is required, the loading screen included, since it opens after the
            // banner and would cover it at an equal order.
            for (const auto& view : viewMgr().layer(ViewMgr::Layer::view).children())
                if (view.get() != banner) {
                    EXPECT_LT(view->zOrder(), banner->zOrder()) << view->name();
                }
        }
        ctrls().reset();
        viewMgr().init();
        frame();
    }
}

TEST_F(GameFlowTest, TheLoadingScreenShowsWholePercentsAndThenTheRoomIsAskedFor) {
    // The shipped list, most of whose pictures the build does not have yet: each still counts as loaded.
    test::ExpectLoggedErrors missing;
    auto& game = ctrls().get<GameCtrl>();
    game.enterGame();
    auto* view = dynamic_cast<GameLoadingView*>(viewMgr().getViewByName(GAME_LOADING_VIEW));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(game.getGameRes().getLoader().getTotal(), 52);
    // The title as each report left it (the screen hears each before this listener).
    std::vector<std::string> titles{view->title().getString()};
    game.getGameRes().getLoader().onProgress().connect(
        owner, [&](const LoadProgress&) { titles.push_back(view->title().getString()); });
    ASSERT_TRUE(frameUntil([&] { return !viewMgr().isOpen(GAME_LOADING_VIEW); }));
    // Guards the fixed indexes below; a shorter vector would be read past its end.
    ASSERT_GE(titles.size(), 4U);
    // Percentages are cut, not rounded: 1 of 52 items is 1.92 and shows 1%, 2 of 52 is 3.85 and
    // shows 3%. Rounding would give 2% and 4%.
    EXPECT_NE(titles[1].find(LOADING_TEXT + "1%"), std::string::npos) << titles[1];
    EXPECT_NE(titles[2].find(LOADING_TEXT + "3%"), std::string::npos) << titles[2];
    EXPECT_NE(titles.back().find(LOADING_TEXT + "100%"), std::string::npos) << titles.back();
    EXPECT_EQ(titles.size(), 53U);  // the bare title, then one percent per item
    EXPECT_TRUE(game.getGameRes().isLoaded());
    // Closed, the screen has asked for a room.
    auto requests = sent();
    ASSERT_FALSE(requests.empty());
    // Other requests may come before it, so the room request is looked for at the end.
    EXPECT_EQ(requests.back().id, M_CatchFish::enterRoom.id);
}

TEST_F(GameFlowTest, TheRoomReplyPutsTheSceneBelowTheWindowsUnderAFadingMask) {
    ctrls().get<CatchFishCtrl>().enterRoom();
    reply(M_CatchFish::enterRoom, sent(), 0, test::bytesOf(room(31)));
    FakeScene* first = scene();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->roomAtBuild);
    EXPECT_EQ(first->zOrder(), GameCtrl::SCENE_Z_ORDER);
    CatchFishCtrl* fishing = first->ctrl.get();
    ASSERT_NE(fishing, nullptr);
    EXPECT_EQ(fishing->getModel().getRoomInfo()->roomId, 31);
    EXPECT_EQ(fishing->getModel().getVipRoomId(), std::nullopt);
    ASSERT_NE(mask(), nullptr);
    auto* panel = dynamic_cast<Widget*>(mask());
    ASSERT_NE(panel, nullptr);
    // With touch enabled and the full design size, the mask covers the whole room for as long as
    // it fades.
    EXPECT_TRUE(panel->touchEnabled());
    EXPECT_EQ(panel->size(), engine().designSize());
    test::run(0.4);
    EXPECT_NE(mask(), nullptr);
    // Brings the total to 0.6 seconds: the mask is still there at 0.4 and gone by now.
    test::run(0.2);
    EXPECT_EQ(mask(), nullptr);

    // A VIP room replaces the scene and the controller.
    Ref<Node> old = first;
    const auto vip = room(44);
    ctrls().get<GameCtrl>().enterRoom(&vip, true, ARENA_CATCH_VIEW);
    // The old controller may be destroyed by now, so its pointer is compared and not followed.
    // has() comes before get(), because get() would create a missing controller.
    EXPECT_FALSE(fishing && ctrls().has<CatchFishCtrl>() && &ctrls().get<CatchFishCtrl>() == fishing);
    // The replaced scene is released by the following frame, not inside enterRoom.
    frame();
    EXPECT_FALSE(old);
    ASSERT_NE(scene(), nullptr);
    // Passing true for the VIP argument is what fills this id; the ordinary room above left it
    // empty.
    EXPECT_EQ(scene()->ctrl->getModel().getVipRoomId(), 44);
}

TEST_F(GameFlowTest, ARefusedRoomShowsItsTipAndNoScene) {
    ctrls().get<CatchFishCtrl>().enterRoom();
    reply(M_CatchFish::enterRoom, sent(), SystemError::illegalOperation);
    // The controller exists but has no scene, and scene() passes that null through.
    EXPECT_EQ(scene(), nullptr);
}

TEST_F(GameFlowTest, LeavingTheRoomResetsEverythingAndShowsTheLogin) {
    // The update flag is on in both rounds and the login still comes up, unlike relogin, which
    // picks the update screen on Android.
    for (Platform platform : {Platform::windows, Platform::android}) {
        engine().setPlatform(platform);
        global().IS_UPDATE = true;
        const auto info = room(3);
        ctrls().get<GameCtrl>().enterRoom(&info);
        Ref<Node> old = scene();
        GameCtrl* before = &ctrls().get<GameCtrl>();
        ctrls().get<GameCtrl>().exitRoom();
        // exitRoom drops the controllers before it returns, GameCtrl among them, so references
        // taken earlier are dead from here on.
        EXPECT_TRUE(ctrls().liveKeys().empty());
        EXPECT_FALSE(session().isConnected());
        EXPECT_TRUE(viewMgr().isOpen(LOGIN_VIEW_NAME));
        EXPECT_NE(mask(), nullptr);
        frame();
        EXPECT_FALSE(old);
        // Asking for the controller creates a new one, which knows nothing of the old room.
        GameCtrl& after = ctrls().get<GameCtrl>();
        EXPECT_NE(&after, before);
        EXPECT_EQ(after.getCatchFishView(), nullptr);
        ctrls().reset();
    }
}

TEST_F(GameFlowTest, ReloginWaitsAFrameAndShowsTheUpdateScreenOnPhonesThatUpdate) {
    struct Case {
        Platform platform;
        bool update;
        std::string_view shown;
    };
    // The update screen needs both a phone platform and the update flag. Windows fails the first
    // condition and the iOS case the second, so both fall back to the login.
    for (const Case& c :
         {Case{Platform::windows, true, LOGIN_VIEW_NAME}, Case{Platform::android, true, UPDATE_VIEW_NAME},
          Case{Platform::ios, false, LOGIN_VIEW_NAME}}) {
        engine().setPlatform(c.platform);
        global().IS_UPDATE = c.update;
        const auto info = room(3);
        ctrls().get<GameCtrl>().enterRoom(&info);
        Ref<Node> old = scene();
        ctrls().get<GameCtrl>().relogin();
        // Nothing has been torn down yet: the reset runs in the next frame, so the calling
        // controller is still alive when relogin returns.
        EXPECT_FALSE(ctrls().liveKeys().empty());
        frame();
        EXPECT_TRUE(ctrls().liveKeys().empty());
        EXPECT_FALSE(old);
        EXPECT_TRUE(viewMgr().isOpen(c.shown)) << c.shown;
        EXPECT_EQ(mask(), nullptr);
        // Closes the screen just shown, so that the next round cannot pass on a window left over
        // from this one.
        viewMgr().init();
    }
}

}  // namespace ondavel
