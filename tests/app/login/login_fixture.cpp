/*
 * Plays both peers of a login, a local web server for the auth and shop calls and scripted wires
 * for the game sessions. A test scripts web answers, starts a login and pumps frames until the
 * calls are done, then reads requests from the newest wire and serves replies. The server's thread
 * and the test share the recorded forms and the scripted answers, so both are touched under one
 * mutex. Tips, boxes and buttons are looked up in the live views.
 */
#include "login_fixture.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/views/component/alert_view.h"
#include "app/views/component/notify_layer.h"
#include "app/views/component/tip.h"
#include "app/views/login/create_role_view_name.h"
#include "app/views/login/login_view_name.h"
#include "app/views/login/register_view_name.h"
#include "engine/io/file_system.h"
#include "lib/http/http_client.h"
#include "lib/rich_text/html_label.h"
#include "proto/auth.pb.h"
#include "support/paths.h"
#include "support/real_wait.h"
#include "support/touches.h"

namespace ondavel::test {

WebPeer::WebPeer()
    : _server([this](httplib::Server& server) {
          server.Post(R"(/(auth|shop)/api\.php)", [this](const httplib::Request& request, httplib::Response& response) {
              serve(request, response);
          });
      }) {}

void WebPeer::serve(const httplib::Request& request, httplib::Response& response) {
    Form form{.path = request.path, .body = request.body};
    for (const auto& [name, value] : request.params) form.fields[name] = value;
    std::lock_guard lock(_mutex);
    // Read before the form is moved into the list, since `form` must not be used after that.
    const std::string method = form.has("method") ? form["method"] : "";
    _forms.push_back(std::move(form));
    // A request with no scripted answer, or with no method at all, gets a success with empty data.
    Answer answer{R"({"errorCode":0,"data":{}})"};
    if (auto it = _script.find(method); it != _script.end()) answer = it->second;
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
}

void WebPeer::answer(const std::string& method, Answer answer) {
    std::lock_guard lock(_mutex);
    // Replaces any earlier answer and serves all later calls of the method until it is replaced
    // itself.
    _script[method] = std::move(answer);
}

std::vector<WebPeer::Form> WebPeer::forms(const std::string& method) const {
    std::lock_guard lock(_mutex);
    std::vector<Form> found;
    // Forms without a method are left out here, though count() includes them.
    for (const auto& form : _forms)
        if (form.has("method") && form["method"] == method) found.push_back(form);
    return found;
}

std::size_t WebPeer::count() const {
    std::lock_guard lock(_mutex);
    return _forms.size();
}

LoginTest::LoginTest() {
    app.engine().files().setWritablePath(scratchDir());
    Global& settings = app.app().global();
    settings.AUTH_URL = web.authUrl();
    settings.SHOP_URL = web.shopUrl();
    settings.WECHAT_PASSWORD = "wxplacehold123";
    settings.LOGIN_MODE = LoginCtrl::MODE_ACCOUNT;
    app.app().views().substitute<StubView>(LOGIN_VIEW);
    app.app().views().substitute<StubView>(REGISTER_VIEW);
    app.app().views().substitute<StubView>(CREATE_ROLE_VIEW);
    app.app().views().substitute<ServerListStub>(SERVER_LIST_VIEW);
    app.app().ctrls().setFactory<LoginCtrl>([this] {
        return std::make_unique<LoginCtrl>([this] {
            // Each session the controller opens gets a wire of its own, and wire() returns the
            // newest. The shared pointer keeps it readable after its connection is gone.
            _wires.push_back(std::make_shared<Wire>());
            return std::make_unique<ScriptedConnection>(_wires.back());
        });
    });
}

LoginTest::~LoginTest() = default;

bool LoginTest::pumpUntil(const std::function<bool()>& done) {
    // Steps of zero length let web replies be handled without using up game time.
    return test::waitUntil(done, [this] { app.engine().step(0); });
}

bool LoginTest::pumpWeb() {
    return pumpUntil([this] { return app.app().http().pendingCount() == 0; });
}

void LoginTest::frames(int count, double dt) {
    for (int i = 0; i < count; ++i) {
        app.clock()->advance(dt);
        app.engine().step(dt);
    }
}

Wire& LoginTest::wire() {
    // Calling back() on an empty vector is undefined, so the missing session is reported instead.
    if (_wires.empty()) throw std::runtime_error("no session was made");
    return *_wires.back();
}

void LoginTest::serve(const Bytes& bytes) {
    wire().say(bytes);
    frames(1);
}

std::vector<std::string> LoginTest::tips() {
    std::vector<std::string> texts;
    for (const auto& child : app.viewMgr().notifyLayer().children())
        if (auto* tip = dynamic_cast<Tip*>(child.get())) texts.push_back(tip->label().getString());
    return texts;
}

bool LoginTest::hasTip(const std::string& text) {
    const auto shown = tips();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
}

AlertView* LoginTest::box(std::string_view name) {
    return dynamic_cast<AlertView*>(app.viewMgr().getViewByName(name));
}

ServerListStub* LoginTest::serverList() {
    return dynamic_cast<ServerListStub*>(app.viewMgr().getViewByName(SERVER_LIST_VIEW));
}

void LoginTest::press(AlertView& alert, std::string_view button) {
    Node* found = ViewBase::seekChild(&alert, button);
    if (!found) throw std::runtime_error("no button " + std::string(button));
    tap(found->worldBox().center());
}

std::string LoginTest::loginReply(const std::string& servers, const std::string& account) {
    // `servers` is pasted in as it stands: objects from server() joined by commas, or empty for an
    // empty list.
    return R"({"errorCode":0,"data":{"accountName":")" + account + R"(","time":1767225000,"token":"tok-9f8e7d",)" +
           R"("serverList":[)" + servers + "]}}";
}

std::string LoginTest::server(int sid, bool open, int64_t openTime) {
    return nlohmann::json{{"sid", sid},
                          {"name", "S" + std::to_string(sid)},
                          {"addr", "game" + std::to_string(sid) + ".test"},
                          {"port", 7000 + sid},
                          {"allowStatus", open},
                          {"openTime", openTime}}
        .dump();
}

void LoginTest::loginToRole(int32_t roleId) {
    web.answer("login", {loginReply(server(1, true))});
    login().authLogin("alice", "Secr3tPw");
    ASSERT_TRUE(pumpWeb());
    frames(1);
    ASSERT_TRUE(session().isConnected());
    auto requests = sent();
    ASSERT_EQ(requests.size(), 2U);
    auth::LoginResponse reply;
    // A role id of 0 leaves the field unset, which is the reply for an account without a role.
    if (roleId != 0) reply.set_role_id(roleId);
    serve(replyFrame(requests[1].id, requests[1].requestId, 0, bytesOf(reply)));
}

}  // namespace ondavel::test
