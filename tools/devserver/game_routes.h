#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <type_traits>

#include "devserver/game_body.h"
#include "devserver/game_client.h"
#include "devserver/game_reply.h"
#include "lib/session/message_handle.h"

namespace ondavel {

class Catalogue;
struct RoleRecord;

// Who answers which request. A request of the catalogue that no one answers is refused as not implemented; one
// outside the catalogue as an unknown protocol.
class GameRoutes {
public:
    template <class Req, class Resp>
    using OpenHandler = std::function<Reply<Resp>(GameClient& client, const Req& body)>;
    template <class Req, class Resp>
    using RoleHandler = std::function<Reply<Resp>(GameClient& client, RoleRecord& role, const Req& body)>;

    // `catalogue` must outlive the routes.
    explicit GameRoutes(const Catalogue& catalogue) : _catalogue(catalogue) {}

    // Answers `message` on any connection. Answering a message twice is a ProgramError.
    template <class Req, class Resp>
    void open(Request<Req, Resp> message, std::type_identity_t<OpenHandler<Req, Resp>> handler) {
        add(message.id, [handler = std::move(handler)](GameClient& client, ByteView bytes) {
            return run<Req, Resp>(bytes, [&](const Req& body) { return handler(client, body); });
        });
    }
    // Answers `message` on a connection that plays a role; any other is told it has not logged in.
    template <class Req, class Resp>
    void forRole(Request<Req, Resp> message, std::type_identity_t<RoleHandler<Req, Resp>> handler) {
        add(message.id, [handler = std::move(handler)](GameClient& client, ByteView bytes) {
            if (!client.role()) return Answer{SystemError::notLogin, {}};
            return run<Req, Resp>(bytes, [&](const Req& body) { return handler(client, *client.role(), body); });
        });
    }

    // Has `client` answer one request frame.
    void answer(GameClient& client, uint16_t messageId, uint16_t requestId, ByteView body) const;

private:
    struct Answer {
        ErrorCode code;
        Bytes body;
    };
    using Route = std::function<Answer(GameClient& client, ByteView body)>;

    template <class Req, class Resp, class F>
    static Answer run(ByteView bytes, const F& handle) {
        auto body = GameBody<Req>::decode(bytes);
        if (!body) return {SystemError::argument, {}};
        Reply<Resp> reply = handle(*body);
        Answer answer{reply.code(), {}};
        if (reply.body()) GameBody<Resp>::encode(*reply.body(), answer.body);
        return answer;
    }

    void add(uint16_t id, Route route);

    const Catalogue& _catalogue;
    std::map<uint16_t, Route> _routes;
};

}  // namespace ondavel
