/*
 * Keeps one route per message id and turns each request frame into one reply. A request passes the
 * catalogue, then the message type, then the route table, and the first check that fails decides
 * the error code.
 */
#include "devserver/game_routes.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "lib/session/catalogue.h"

namespace ondavel {

void GameRoutes::add(uint16_t id, Route route) {
    // emplace keeps the first route and reports false for a duplicate id, which fails the
    // requirement.
    require(_routes.emplace(id, std::move(route)).second, fmt::format("the request 0x{:04x} is answered twice", id));
}

void GameRoutes::answer(GameClient& client, uint16_t messageId, uint16_t requestId, ByteView body) const {
    const MessageDef* message = _catalogue.find(messageId);
    if (!message) {
        logWarning("a request of message 0x{:04x}, which the protocol does not have", messageId);
        return client.reply(messageId, requestId, SystemError::protoNotExisits);
    }
    if (message->type != ProtoType::C2S) {
        logWarning("a request of {}, which is a push", message->fullname);
        return client.reply(messageId, requestId, SystemError::illegalOperation);
    }
    auto route = _routes.find(messageId);
    if (route == _routes.end()) {
        logInfo("{} is not answered by this server yet", message->fullname);
        return client.reply(messageId, requestId, SystemError::notImplement);
    }
    // Starts as unknown, so a handler that fails before assigning its answer still leaves an error
    // to reply with.
    Answer answer{SystemError::unknown, {}};
    guarded(message->fullname.c_str(), [&] { answer = route->second(client, body); });
    client.reply(messageId, requestId, answer.code, answer.body);
}

}  // namespace ondavel
