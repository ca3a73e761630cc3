#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/ctrls/login/login_params.h"
#include "engine/core/lifetime.h"
#include "engine/core/types.h"

namespace ondavel {

class Connection;
class LoginModel;

// The game-server half of the login: a new session for each connection, the server time, the game-server login,
// the role creation and the hand-over to the game flow, and the disconnect box when the connection is lost.
// Everything it starts belongs to `owner`, the login controller.
class ServerLogin {
public:
    using MakeConnection = std::function<std::unique_ptr<Connection>()>;

    static constexpr std::string_view PB_FOLDER = "pb/";
    static constexpr std::string_view DISCONNECT_BOX_NAME = "disconnected";
    static constexpr Size DISCONNECT_BOX_SIZE{350, 200};

    // `makeConnection` gives each session its stream; none means TCP.
    ServerLogin(const Lifetime& owner, LoginModel& model, MakeConnection makeConnection);
    // Hides the spinner of a connection attempt that will now never end here.
    ~ServerLogin();
    ServerLogin(const ServerLogin&) = delete;
    ServerLogin& operator=(const ServerLogin&) = delete;

    // Closes the session before, quietly, and connects a new one; on success logs in as `account`.
    void connect(const ConnectParams& params, std::string account);
    void getServerTime();
    void createRole(const CreateRoleParams& params);

private:
    void connected();
    void login();
    void disconnected();

    const Lifetime& _owner;
    LoginModel& _model;
    MakeConnection _makeConnection;
    bool _connecting = false;
    ConnectParams _target;
    std::string _account;
};

}  // namespace ondavel
