/*
 * Turns a connection's byte stream into request frames and sends framed replies and pushes back.
 * Arriving bytes are buffered, cut into whole frames and queued; the queue is then drained through
 * the routes unless the server is stalled. Nothing here keeps a timer, so answerWaiting must be
 * called again from outside to resume after a stall and to send delayed replies.
 */
#include "devserver/game_client.h"

#include <algorithm>
#include <iterator>

#include "devserver/game_routes.h"
#include "devserver/hostile_replies.h"
#include "devserver/server_faults.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "lib/session/session.h"

namespace ondavel {
namespace {

// A request frame: length (the bytes after itself), message id, request id, then the body.
constexpr std::size_t requestHeaderSize = 6;
constexpr std::size_t lengthSize = 2;
// The length field's reach.
constexpr std::size_t maxLength = 65535;

// Big-endian: the bytes 0x01 0x2C read as 300. Both bytes must be there.
uint16_t read16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

void append16(Bytes& bytes, std::size_t value) {
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    bytes.push_back(static_cast<uint8_t>(value));
}

}  // namespace

GameClient::GameClient(const GameRoutes& routes, ServerFaults& faults, Send send)
    : _routes(routes), _faults(faults), _send(std::move(send)) {
    static uint64_t lastId = 0;
    _id = ++lastId;
}

bool GameClient::receive(ByteView bytes) {
    _buffer.insert(_buffer.end(), bytes.begin(), bytes.end());
    std::size_t at = 0;
    while (_buffer.size() - at >= lengthSize) {
        // The whole frame with its length field: a length of 4 gives 6, a request with an empty
        // body.
        const std::size_t size = read16(&_buffer[at]) + lengthSize;
        if (size < requestHeaderSize) {
            logWarning("a request frame of {} bytes is shorter than its header; closing the connection", size);
            return false;
        }
        // The rest of this frame has yet to arrive; its start stays in the buffer for the next
        // call.
        if (_buffer.size() - at < size) break;
        Bytes frame(_buffer.begin() + static_cast<std::ptrdiff_t>(at),
                    _buffer.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
        _faults.countRequest(read16(&frame[lengthSize]));
        _unanswered.push_back(std::move(frame));
    }
    _buffer.erase(_buffer.begin(), _buffer.begin() + static_cast<std::ptrdiff_t>(at));
    answerWaiting();
    return true;
}

void GameClient::answerWaiting() {
    // Asked before each request, so a stall that begins while one is answered holds back the rest.
    while (!_unanswered.empty() && !_faults.stalled()) {
        const Bytes frame = std::move(_unanswered.front());
        _unanswered.pop_front();
        handle(frame);
    }
    if (_late.empty()) return;
    const double now = _faults.now();
    // Replies that are due leave in the order they were stored: with dues of 5 and then 3, at time
    // 6 the one due at 5 goes first.
    auto due = std::stable_partition(_late.begin(), _late.end(), [now](const Late& late) { return late.due > now; });
    std::vector<Late> sending(std::make_move_iterator(due), std::make_move_iterator(_late.end()));
    _late.erase(due, _late.end());
    for (auto& late : sending) _send(std::move(late.frame));
}

void GameClient::handle(const Bytes& frame) {
    const uint16_t messageId = read16(&frame[2]);
    const uint16_t requestId = read16(&frame[4]);
    // A connection without a role passes, so logging in still works while the server rejects.
    if (_faults.rejecting() && _role && messageId != heartbeatRequest.id)
        return reply(messageId, requestId, SystemError::busy);
    if (const auto refusal = _faults.takeRefusal(messageId)) return reply(messageId, requestId, *refusal, {});
    _answering = true;
    _routes.answer(*this, messageId, requestId, ByteView(std::span(frame).subspan(requestHeaderSize)));
    _answering = false;
    // Emptied before sending, so the next request starts with no old pushes. A reply held back as
    // late does not hold these back.
    auto pushes = std::move(_waitingPushes);
    _waitingPushes.clear();
    for (auto& push : pushes) _send(std::move(push));
}

void GameClient::reply(uint16_t messageId, uint16_t requestId, ErrorCode code, ByteView body) {
    HostileReplies::Bent bent;
    if (HostileReplies* hostile = _faults.hostile())
        bent = hostile->bendReply(messageId, code, body);
    else
        bent = {.code = code, .body = Bytes(body.begin(), body.end())};
    require(requestHeaderSize + bent.body.size() <= maxLength, "a reply is too long for one frame");
    Bytes frame;
    // The six bytes counted here are message id, request id and code, without the length field: a
    // body of 10 gives a length of 16 and a frame of 18.
    append16(frame, requestHeaderSize + bent.body.size());
    append16(frame, messageId);
    append16(frame, requestId);
    append16(frame, bent.code);
    frame.insert(frame.end(), bent.body.begin(), bent.body.end());
    using Fate = HostileReplies::Fate;
    if (bent.fate == Fate::never) return;
    if (bent.fate == Fate::late) return _late.push_back({_faults.now() + bent.delay, std::move(frame)});
    if (bent.fate == Fate::twice) _send(frame);
    _send(std::move(frame));
}

void GameClient::sendPush(uint16_t messageId, Bytes body) {
    if (HostileReplies* hostile = _faults.hostile()) body = hostile->bendPush(messageId, body);
    // A push has no request id or code; the two bytes added are its message id, which leaves 65533
    // for the body.
    require(lengthSize + body.size() <= maxLength, "a push is too long for one frame");
    Bytes frame;
    append16(frame, lengthSize + body.size());
    append16(frame, messageId);
    frame.insert(frame.end(), body.begin(), body.end());
    if (_answering)
        _waitingPushes.push_back(std::move(frame));
    else
        _send(std::move(frame));
}

}  // namespace ondavel
