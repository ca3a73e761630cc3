// One login against the local server over real loopback sockets: the hand-off, the first requests, the preload and
// the room, then leaving it.
#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/game_ctrl.h"
#include "app/ctrls/mail_ctrl.h"
#include "app/ctrls/seven_day_ctrl.h"
#include "app/messages/m_auth.h"
#include "app/messages/m_role.h"
#include "app/messages/message_catalogue.h"
#include "app/startup/first_screens.h"
#include "app/views/component/game_loading_view_name.h"
#include "devserver/dev_server.h"
#include "devserver/dev_server_options.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/render/texture_cache.h"
#include "lib/http/api_reply.h"
#include "lib/http/form_fields.h"
#include "lib/http/http_client.h"
#include "lib/http/http_response.h"
#include "proto/auth.pb.h"
#include "proto/catch_fish.pb.h"
#include "proto/mail.pb.h"
#include "proto/role.pb.h"
#include "support/app/app_fixture.h"
#include "support/paths.h"
#include "support/real_wait.h"

namespace ondavel {
namespace {

struct PlainView : ViewBase {};
// Keeps the controller it was opened with, so the test can check that the room passed on the live
// one.
struct Scene : ViewBase {
    explicit Scene(const CatchSceneParams& params) : ctrl(params.ctrl) {}
    Ref<CatchFishCtrl> ctrl;
};

class GameFlowLoopbackTest : public ::testing::Test {
protected:
    GameFlowLoopbackTest() {
        fixture.app().views().substitute<PlainView>(ViewName<>{LOGIN_VIEW_NAME});
        fixture.app().views().substitute<Scene>(CATCH_FISH_VIEW);
        // A short resource list of what the build has.
        const auto folder = test::scratchDir();
        std::filesystem::create_directories(folder / "config");
        std::ofstream(folder / "config" / "game_res_list.json")
            << R"([{"list": "ui", "imgPath": "common/common.png", "plistPath": "common/common.plist"},
                  {"list": "sound", "imgPath": "coin"}])";
        // Searched before the packaged resources, so the short list written above is the one found
        // under this name.
        fixture.engine().files().addSearchPath(folder, FileSystem::Place::front);
        server.start();
    }

    // Frames of at most `dt`, no faster than the wall clock, with the server answering between them, until `done`
    // holds; false only on a hang.
    bool pumpUntil(const std::function<bool()>& done, double dt = Session::pollInterval) {
        // Polling first lets a condition that already holds, or that needs only the server, finish
        // without a frame.
        server.poll();
        return done() || test::waitPaced(done, dt, [this](double step) {
                   // The clock moves before the engine's frame, so timers in that frame see the
                   // new time, and the server then answers what the frame sent. The server runs on
                   // this same thread and clock, so nothing replies unless it is polled here.
                   fixture.clock()->advance(step);
                   fixture.engine().step(step);
                   server.poll();
               });
    }

    std::optional<ApiReply> post(const FormFields& form) {
        std::optional<HttpResponse> response;
        // Waiting with a step of 0 holds the fixture's clock still, so the web calls use up no
        // game time. A hang or an HTTP failure gives an empty result.
        http.postForm(owner, server.webBase() + "api.php", form, [&](const HttpResponse& r) { response = r; });
        EXPECT_TRUE(pumpUntil([&] { return response.has_value(); }, 0));
        if (!response || !response->ok()) return std::nullopt;
        return ApiReply::parse(response->body);
    }

    template <class Req, class Resp>
    RequestResult<Resp> ask(Request<Req, Resp> message, const std::type_identity_t<Req>& body) {
        // The type_identity_t on the body keeps it out of template deduction, so Req and Resp come
        // from the message alone. A reply that never comes is returned as a timeout, so callers
        // always get a result to test.
        std::optional<RequestResult<Resp>> result;
        session().request(owner, message, body, [&](const RequestResult<Resp>& r) { result = r; });
        EXPECT_TRUE(pumpUntil([&] { return result.has_value(); }));
        return result.value_or(RequestResult<Resp>{.errorCode = SystemError::timeout});
    }

    // Registers an account, logs it in on the web and on the game server, and makes its role, as the login does.
    int32_t logIn(const std::string& account) {
        // Registering and logging in send the same fields and differ only in the method, so both
        // name the same account and password.
        auto form = [&](const char* method) {
            return FormFields{{"method", method},  {"pid", "2"}, {"sign", "0"},
                              {"channel_id", "0"}, {"sid", "1"}, {"accountName", account},
                              {"pwd", "pass-word"}};
        };
        EXPECT_TRUE(post(form("register")));
        auto web = post(form("login"));
        EXPECT_TRUE(web && web->errorCode == 0);
        // The session stays local until it has connected. It must be handed to the app before the
        // first ask, which sends through session().
        auto owned = std::make_unique<Session>();
        owned->registerAllProtos("pb/", catalogue());
        std::optional<ConnectResult> connected;
        owned->connect("127.0.0.1", server.gamePort(), owner, [&](ConnectResult r) { connected = r; });
        EXPECT_TRUE(pumpUntil([&] { return connected.has_value(); }));
        EXPECT_EQ(connected, ConnectResult::connected);
        fixture.app().setSession(std::move(owned));
        auth::LoginRequest login;
        login.set_uid(account);
        // The game server's login takes the time and token of the web reply, so the web login has
        // to come first.
        login.set_sign_time(web->data["time"].get<int64_t>());
        login.set_token(web->data["token"].get<std::string>());
        EXPECT_TRUE(ask(M_Auth::login, login).ok());
        auth::CreateRoleInfo role;
        role.set_nickname("Zoe");
        role.set_avatar(2);
        // A failed request falls back to an empty response, whose role id is 0; that is why the
        // tests first assert an id above 0.
        return ask(M_Auth::createRole, role).data.value_or(auth::LoginResponse()).role_id();
    }

    // Declared before the server, which holds on to this fixture's clock, and so destroyed after
    // it.
    test::AppFixture fixture;
    DevServer server{{.settingsFile = test::scratchDir() / "global.json", .resourceDir = RESOURCE_DIR},
                     *fixture.clock()};
    HttpClient http;
    Lifetime owner;
};

}  // namespace

TEST_F(GameFlowLoopbackTest, ALoginReachesTheRoomAndLeavesItForTheLoginScreen) {
    const int32_t roleId = logIn("zoe");
    ASSERT_GT(roleId, 0);
    // Opened by hand so that its closing can be checked once the room is reached.
    viewMgr().showByName(LOGIN_VIEW_NAME);
    ctrls().get<GameCtrl>().authSuccess(roleId);
    // Asks the controller afresh at each call, because the view is null until the first requests
    // and the preload are done.
    auto scene = [] { return ctrls().get<GameCtrl>().getCatchFishView(); };
    ASSERT_TRUE(pumpUntil([&] { return scene() != nullptr; }));
    EXPECT_FALSE(viewMgr().isOpen(LOGIN_VIEW_NAME));
    EXPECT_FALSE(viewMgr().isOpen(GAME_LOADING_VIEW));
    // The mails and the day are filled by replies to the requests sent after login, so these
    // checks show that the answers arrived before the room opened.
    EXPECT_EQ(ctrls().get<MailCtrl>().getModel().getMailList(MailModel::SYSTEM).size(), 3U);
    EXPECT_EQ(ctrls().get<SevenDayCtrl>().getModel().getCurDay(), 1);
    const auto* room = ctrls().get<CatchFishCtrl>().getModel().getRoomInfo();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->players.size(), 1U);
    EXPECT_EQ(room->players.begin()->first, roleId);
    // Compares addresses: the scene must hold the same controller that ctrls() gives out, not a
    // second one.
    EXPECT_EQ(static_cast<Scene*>(scene())->ctrl.get(), &ctrls().get<CatchFishCtrl>());

    // The checks below follow with no frame between, so leaving must close the session, reopen the
    // login screen and drop the controllers before it returns.
    ctrls().get<GameCtrl>().exitRoom();
    EXPECT_FALSE(session().isConnected());
    EXPECT_TRUE(viewMgr().isOpen(LOGIN_VIEW_NAME));
    EXPECT_TRUE(ctrls().liveKeys().empty());
    // The condition holds at once, so this is a single server poll without a frame, made after the
    // client has closed its connection.
    ASSERT_TRUE(pumpUntil([] { return true; }));
}

// A change of scene lets go of what nothing shows any more, but the room's preload stays for the rooms to come.
TEST_F(GameFlowLoopbackTest, EnteringARoomDropsTheLoginsPicturesAndKeepsThePreload) {
    const int32_t roleId = logIn("yan");
    ASSERT_GT(roleId, 0);
    TextureCache& textures = fixture.engine().textures();
    // Fetching it by hand puts it in the cache with no view using it, since the login view here is
    // a plain substitute.
    ASSERT_NE(textures.get("ui/login/start_bg.png"), nullptr);  // as the login screen showed it, now closed
    viewMgr().showByName(LOGIN_VIEW_NAME);
    ctrls().get<GameCtrl>().authSuccess(roleId);
    ASSERT_TRUE(pumpUntil([] { return ctrls().get<GameCtrl>().getCatchFishView() != nullptr; }));
    // Runs one frame without moving time before looking at what the cache kept.
    fixture.engine().step(0);
    EXPECT_FALSE(textures.contains("ui/login/start_bg.png"));
    EXPECT_TRUE(textures.contains("ui/common/common.png"));

    // The next room loads none of it again.
    const size_t uploads = textures.uploads();
    ctrls().get<GameCtrl>().enterRoom(nullptr);
    fixture.engine().step(0);
    EXPECT_TRUE(textures.contains("ui/common/common.png"));
    EXPECT_EQ(textures.uploads(), uploads);
}

}  // namespace ondavel
