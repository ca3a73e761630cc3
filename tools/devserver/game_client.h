#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "lib/session/message_handle.h"
#include "lib/session/system_error.h"

namespace ondavel {

class GameRoutes;
class ServerFaults;
struct RoleRecord;

// One connection to the game server, apart from its socket: cuts the incoming bytes into request frames, has
// `routes` answer each, and frames replies and pushes. It knows who logged in on it.
class GameClient {
public:
    using Send = std::function<void(Bytes frame)>;

    // `routes` and `faults` must outlive the client; `send` writes one whole frame to the peer.
    GameClient(const GameRoutes& routes, ServerFaults& faults, Send send);

    // Takes bytes as they arrive and answers every whole request among them, unless the server is stalled. False
    // when they are not the protocol: the connection should then be closed.
    bool receive(ByteView bytes);
    // Answers, in order, the requests that a stall held back, once it is over, and sends the replies that hostile
    // answers held back, once they are due.
    void answerWaiting();

    // Frames the reply to request `requestId` of message `messageId`.
    void reply(uint16_t messageId, uint16_t requestId, ErrorCode code, ByteView body = {});
    // Sends a push. While a request is being answered, pushes wait until its reply has gone.
    template <class Body>
    void push(Push<Body> message, const Body& body = {});
    // Sends a push of `messageId` with `body` as it stands, whatever it holds.
    void pushBytes(uint16_t messageId, Bytes body) { sendPush(messageId, std::move(body)); }

    // Unique among the connections of a run, so that a room can find its members again.
    uint64_t id() const { return _id; }

    // The web account that logged in with its token; empty before.
    const std::string& account() const { return _account; }
    void setAccount(std::string account) { _account = std::move(account); }
    // The role it plays as, once there is one.
    RoleRecord* role() const { return _role; }
    void setRole(RoleRecord* role) { _role = role; }

private:
    void handle(const Bytes& frame);
    void sendPush(uint16_t messageId, Bytes body);

    const GameRoutes& _routes;
    ServerFaults& _faults;
    Send _send;
    uint64_t _id;
    Bytes _buffer;
    std::deque<Bytes> _unanswered;
    bool _answering = false;
    std::vector<Bytes> _waitingPushes;
    struct Late {
        double due;
        Bytes frame;
    };
    std::vector<Late> _late;
    std::string _account;
    RoleRecord* _role = nullptr;
};

}  // namespace ondavel

#include "devserver/game_body.h"

namespace ondavel {

template <class Body>
void GameClient::push(Push<Body> message, const Body& body) {
    Bytes bytes;
    GameBody<Body>::encode(body, bytes);
    sendPush(message.id, std::move(bytes));
}

}  // namespace ondavel
