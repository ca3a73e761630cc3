/*
 * Turns the bytes of a polled connection into frames, matches replies to waiting requests by
 * request id, and hands pushes to listeners or holds them while frozen. A scheduler timer runs
 * `poll`, which either advances a connection attempt or moves input into `_buffer` for
 * `readFrames` to cut up. Frames are recognised through `_messages`, so `registerAllProtos` has to
 * run first. Callbacks may close, reset or destroy the session: code that calls out keeps a copy
 * of `_alive` to test afterwards, and the loops over held pushes and expired requests also compare
 * `_generation`, which `reset` raises.
 */
#include "lib/session/session.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "lib/session/catalogue.h"
#include "lib/session/tcp_connection.h"

namespace ondavel {
namespace {

// Request ids run 1 to this and start again at 1; 0 is never sent.
constexpr uint16_t lastRequestId = 32767;

// Big-endian: bytes 0x01 0x02 give 0x0102. The caller makes sure that `at + 1` is inside the
// bytes.
uint16_t read16(ByteView bytes, std::size_t at) {
    return static_cast<uint16_t>((bytes.data()[at] << 8) | bytes.data()[at + 1]);
}

// Keeps the low 16 bits only, so callers check the range beforehand.
void write16(Bytes& bytes, std::size_t at, std::size_t value) {
    bytes[at] = static_cast<uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<uint8_t>(value);
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The names pushes are delivered under, kept for the whole run, so that an event may hold its name without a copy.
// Only the engine's thread registers messages.
std::string_view eventNameOf(const std::string& fullname) {
    // A set never moves its elements, so views handed out earlier stay valid as names are added;
    // registering a name again returns the view of the stored one.
    static std::set<std::string, std::less<>> names;
    return *names.insert(upper(fullname)).first;
}

// Whole seconds on the wall clock.
int64_t wallSeconds() {
    return engine().clock().epochMillis() / 1000;
}

std::string join(std::string_view folder, std::string_view name) {
    if (folder.empty() || folder.back() == '/') return fmt::format("{}{}", folder, name);
    return fmt::format("{}/{}", folder, name);
}

}  // namespace

Session::Session(std::unique_ptr<Connection> connection)
    : _connection(connection ? std::move(connection) : std::make_unique<TcpConnection>()) {}

// Tells loops further up the stack, through their own copies of the pointer, that the members are
// gone.
Session::~Session() {
    *_alive = false;
}

// Everything is checked against a local pool before `_messages` changes, so a bad file or a
// missing type leaves the earlier registration in force.
void Session::registerAllProtos(std::string_view folder, const Catalogue& catalogue) {
    google::protobuf::DescriptorPool pool;
    for (const auto& name : catalogue.files()) {
        std::string path = join(folder, name);
        auto bytes = engine().files().readBytes(path);
        google::protobuf::FileDescriptorSet set;
        require(bytes && set.ParseFromArray(bytes->data(), static_cast<int>(bytes->size())),
                fmt::format("pb file[{}] is invalid", path));
        for (const auto& file : set.file()) {
            // Sets carry what they import, so a shared import comes more than once.
            if (pool.FindFileByName(file.name())) continue;
            // The pool builds a file only when its imports are already in it, so the order of
            // files in a set and in the catalogue matters.
            require(pool.BuildFile(file) != nullptr, fmt::format("pb file[{}] is invalid", path));
        }
    }
    for (const auto& [id, message] : catalogue.protos()) {
        for (const BodyType* body : {&message.request, &message.response}) {
            if (body->kind != BodyKind::proto) continue;
            require(pool.FindMessageTypeByName(body->protoName) != nullptr,
                    fmt::format("proto type[{}] of {} is in no pb file", body->protoName, message.fullname));
        }
    }
    // Set aside rather than destroyed, because a listener may register anew while `handleFrame`
    // and `deliverPush` up the stack still refer to a definition. The next `poll` lets them go.
    for (auto& [id, message] : _messages) _retired.push_back(std::move(message));
    _messages.clear();
    for (const auto& [id, message] : catalogue.protos()) {
        auto known = std::make_shared<KnownMessage>();
        // Assigns just the MessageDef part; the event name is filled in separately.
        static_cast<MessageDef&>(*known) = message;
        known->eventName = eventNameOf(message.fullname);
        _messages.emplace(id, std::move(known));
    }
    _errors = catalogue.errors();
}

void Session::setRequestView(RequestView* view) {
    _view = Ref<RequestView>(view);
}

void Session::setRequestCallback(RequestHook hook) {
    _hook = std::move(hook);
}

// --- Connecting

void Session::connect(std::string_view host, uint16_t port, const Lifetime& owner, ConnectCallback callback) {
    // A call during a running attempt is dropped whole: its callback is not stored and will not be
    // called.
    if (_connecting) return;
    _connecting = true;
    _connected = false;
    _host = host;
    _port = port;
    _connectPollsLeft = connectPolls;
    _connectOwner = owner.token();
    _connectCallback = std::move(callback);
    _connection->connect(host, port);
    // A timer still running from an earlier connection is kept, since a second one would poll
    // twice per interval.
    if (_pollTimer == 0) _pollTimer = engine().scheduler().every(_life, pollInterval, [this] { poll(); });
}

void Session::poll() {
    _retired.clear();
    if (_connecting) return pollConnecting();
    if (!_connected) return;
    _connection->poll();
    auto input = _connection->input();
    if (!input.empty()) {
        // Copied out because a frame may arrive in pieces; the unfinished tail waits in `_buffer`
        // for the next poll.
        _buffer.insert(_buffer.end(), input.begin(), input.end());
        _connection->consume(input.size());
        auto alive = _alive;
        readFrames();
        if (!*alive) return;
    }
    // Looked at after the frames are read, so data that came just before a close is still
    // delivered. `_connected` is tested again because a callback or a bad frame may have ended the
    // connection meanwhile.
    auto state = _connection->state();
    if (_connected && (state == Connection::State::closed || state == Connection::State::failed)) lost();
}

void Session::pollConnecting() {
    _connection->poll();
    auto state = _connection->state();
    if (state == Connection::State::open) {
        _connected = true;
        return endConnect(ConnectResult::connected);
    }
    // Comes after the test for open, so the last poll can still succeed. With 3 polls left, the
    // third one without a connection counts down to 0 and fails.
    if (--_connectPollsLeft <= 0) return endConnect(ConnectResult::failed);
    // Each poll that finds the attempt over starts another, until the polls run out.
    if (state != Connection::State::connecting) _connection->connect(_host, _port);
}

void Session::endConnect(ConnectResult result) {
    _connecting = false;
    auto alive = _alive;
    if (result == ConnectResult::failed) {
        logWarning("connect failure");
        std::string reason = _connection->failure();
        if (!reason.empty()) logWarning("{}", reason);
        close();
        if (!*alive) return;
    }
    if (_expireInterval > 0) startExpiry();
    // Moved out and cleared before the call, so that the callback may call `connect` again without
    // its new callback being overwritten.
    auto callback = std::move(_connectCallback);
    _connectCallback = nullptr;
    if (callback && _connectOwner.alive()) guarded("connect callback", [&] { callback(result); });
}

void Session::lost() {
    _connected = false;
    stopPolling();
    _connection->close();
    auto alive = _alive;
    for (SessionEvent event : {SessionEvent::close, SessionEvent::closed}) {
        logInfo("Session status: {}", eventName(event));
        deliverEvent(event);
        if (!*alive) return;
    }
    // Comes last because it drops the very listeners that the events above go to.
    reset();
}

// Ends the connection but, unlike `lost`, keeps listeners, holds and waiting requests, and
// delivers `close` without `closed`.
void Session::close() {
    _connection->close();
    _connected = false;
    _connecting = false;
    stopPolling();
    deliverEvent(SessionEvent::close);
}

void Session::stopPolling() {
    if (_pollTimer != 0) engine().scheduler().cancel(_pollTimer);
    // Zero means no timer; `connect` relies on it to start a new one.
    _pollTimer = 0;
}

// --- Requests

bool Session::waiting(uint16_t messageId) const {
    // A request whose owner has gone still waits for its reply, but no longer stands in for a new one.
    return std::any_of(_pending.begin(), _pending.end(),
                       [&](const Pending& p) { return p.messageId == messageId && p.owner.alive(); });
}

// `frame` comes with room for the header at its front: bytes 0-1 take the length, 2-3 the message
// id, 4-5 the request id, all big-endian. Without an owner or a deliver handler nothing is
// recorded, and a reply to such a request is merely logged as unmatched.
void Session::sendRequest(uint16_t messageId, Bytes frame, const Lifetime* owner, ReplyHandler handler, bool showView) {
    require(frame.size() <= maxFrameSize,
            fmt::format("request:{} is {} bytes long, more than a frame holds", nameOf(messageId), frame.size()));
    // Advances before use, so the first id after a reset is 1, and 32767 is followed by 1.
    _lastRequestId = _lastRequestId >= lastRequestId ? 1 : _lastRequestId + 1;
    // The length leaves out its own two bytes: a frame of 10 bytes says 8. `readFrames` adds them
    // back.
    write16(frame, 0, frame.size() - 2);
    write16(frame, 2, messageId);
    write16(frame, 4, _lastRequestId);
    bool tracked = owner && handler.deliver;
    // Only a tracked request may show the view, since hiding it on a reply depends on the record
    // in `_pending`.
    bool show = tracked && showView && _view;
    // Appended at the back, which keeps `_pending` in sending order; `expire` counts on that.
    if (tracked)
        _pending.push_back(
            {messageId, _lastRequestId, owner->token(), std::move(handler), engine().clock().now(), show});
    _connection->send(frame);
    if (show) _view->show();
}

void Session::hideView() {
    if (_view) _view->hide();
}

std::string Session::nameOf(uint16_t messageId) const {
    auto found = _messages.find(messageId);
    return found != _messages.end() ? found->second->fullname : fmt::format("0x{:x}", messageId);
}

// --- Receiving

void Session::readFrames() {
    // The local copy keeps the flag itself in existence, so the reference passed down can be read
    // even after the session is destroyed.
    auto alive = _alive;
    std::size_t at = 0;
    // Testing `_connected` each time stops the reading as soon as a callback closes the
    // connection.
    while (_connected && _buffer.size() - at >= headerSize) {
        const uint16_t length = read16(_buffer, at);
        if (length < minFrameLength) {
            // Not even its own message id: what follows cannot be framed any more.
            logWarning("frame length[{}] is invalid", length);
            _buffer.clear();
            return lost();
        }
        std::size_t size = length + 2;
        if (_buffer.size() - at < size) break;
        // The frame is a view into `_buffer`, so `_buffer` must not change until the handler
        // returns.
        handleFrame(ByteView(std::span(_buffer).subspan(at, size)), *alive);
        if (!*alive) return;
        at += size;
    }
    // Handled frames are removed in one go after the loop, which moves the remaining tail once
    // instead of once per frame.
    _buffer.erase(_buffer.begin(), _buffer.begin() + static_cast<std::ptrdiff_t>(at));
}

void Session::handleFrame(ByteView frame, const bool& alive) {
    uint16_t id = read16(frame, 2);
    auto found = _messages.find(id);
    // An unknown id costs just this frame: its length is known, so reading goes on with the next
    // one.
    if (found == _messages.end()) return logWarning("id[0x{:x}] of proto is invalid", id);
    const KnownMessage& message = *found->second;
    if (message.type == ProtoType::C2S)
        handleReply(message, frame, alive);
    else
        handlePush(message, frame, alive);
}

void Session::handleReply(const MessageDef& message, ByteView frame, const bool& alive) {
    // Taken before any check, so even a short or unmatched reply counts as a sign of life for the
    // heartbeat. Pushes do not count.
    _lastReplyTime = wallSeconds();
    if (frame.size() < replyHeaderSize)
        return logWarning("reply of {} bytes to {} is shorter than its header", frame.size(), message.fullname);
    uint16_t requestId = read16(frame, 4);
    auto found =
        std::find_if(_pending.begin(), _pending.end(), [&](const Pending& p) { return p.requestId == requestId; });
    if (found == _pending.end())
        return logWarning("the response has not matched request[{}], proto:{}", requestId, message.fullname);
    // Taken out of `_pending` before anything is called, since the callback may send requests or
    // reset the session and so change the container.
    Pending record = std::move(*found);
    _pending.erase(found);
    if (record.showedView) hideView();

    ErrorCode code = read16(frame, 6);
    std::optional<ByteView> body;
    if (frame.size() > replyHeaderSize) body = ByteView(frame.span().subspan(replyHeaderSize));
    // Decoding runs whatever code the server sent, and a failure replaces that code with
    // `serialize`.
    if (!record.handler.decode(body)) code = SystemError::serialize;
    if (code != SystemError::success)
        logWarning("request:{}, response error:[{}]", message.fullname, _errors.text(code));

    // An owner that has gone misses just its own callback; the hook below still hears of the
    // reply.
    if (record.owner.alive()) guarded("request callback", [&] { record.handler.deliver(code); });
    if (!alive || !_hook) return;
    // Called through a copy, so that the hook may replace itself while it runs.
    auto hook = _hook;
    guarded("request hook", [&] { hook(message, code); });
}

void Session::handlePush(const KnownMessage& message, ByteView frame, const bool& alive) {
    std::optional<ByteView> body;
    if (frame.size() > headerSize) body = ByteView(frame.span().subspan(headerSize));
    auto frozen = _frozen.find(message.id);
    if (frozen == _frozen.end()) return deliverPush(message, body, alive);
    logInfo("recieved frozen event[{}]", message.eventName);
    auto& held = frozen->second.held;
    // With `keepLast` at most one push is held, and one without a body empties the hold: after A,
    // B and a bodiless push nothing is left to replay.
    if (frozen->second.keepLast) held.clear();
    if (body)
        held.emplace_back(Bytes(body->begin(), body->end()));
    else if (!frozen->second.keepLast)
        held.emplace_back(std::nullopt);
}

// Binary search works because ids only grow and listeners are appended: with ids 3, 5 and 9,
// `after` 5 gives 9, even if 5 has been removed. Listeners whose owner has gone are passed over.
// The pointer holds until `_listeners` next changes.
const Session::Listener* Session::nextListener(uint32_t key, ListenerId after) const {
    auto at = std::upper_bound(_listeners.begin(), _listeners.end(), after,
                               [](ListenerId id, const Listener& l) { return id < l.id; });
    at = std::find_if(at, _listeners.end(), [key](const Listener& l) { return l.key == key && l.owner.alive(); });
    return at == _listeners.end() ? nullptr : &*at;
}

void Session::deliverPush(const KnownMessage& message, const std::optional<ByteView>& body, const bool& alive) {
    const Listener* listener = nextListener(message.id, 0);
    if (!listener) return logInfo("no have listener of event[{}]", message.eventName);
    // Walked by id, so that listeners added or removed on the way change nothing for this push but themselves.
    const ListenerId last = _lastListenerId;
    while (listener && listener->id <= last) {
        // Id and handler are copied first: the listener may remove itself or add others, which
        // leaves `listener` dangling, and the shared handler must outlive its own call.
        const ListenerId id = listener->id;
        auto handler = listener->push;
        guarded("push listener", [&] { (*handler)(message.eventName, body); });
        if (!alive) return;
        listener = nextListener(message.id, id);
    }
}

// Walks like `deliverPush`: listeners added during the event wait for the next one, and if a
// listener resets the session the next lookup finds nothing and the walk ends.
void Session::deliverEvent(SessionEvent event) {
    const ListenerId last = _lastListenerId;
    auto alive = _alive;
    for (const Listener* listener = nextListener(eventKey(event), 0); listener && listener->id <= last;) {
        const ListenerId id = listener->id;
        auto handler = listener->event;
        guarded("session listener", [&] { (*handler)(); });
        if (!*alive) return;
        listener = nextListener(eventKey(event), id);
    }
}

// --- Listeners and holds

ListenerId Session::addEventListener(const Lifetime& owner, SessionEvent event, std::function<void()> listener) {
    require(static_cast<bool>(listener), "listener is invalid.");
    return addListener(owner, eventKey(event), {}, std::move(listener));
}

void Session::checkPush(uint16_t id, const BodyType& body) const {
    auto found = _messages.find(id);
    if (found == _messages.end()) {
        logError("id[0x{:x}] of proto is invalid", id);
        throw ProgramError("event is invalid.");
    }
    // Both the kind and the protobuf name must match, so a push registered as int32 is refused for
    // an int64 body.
    const MessageDef& message = *found->second;
    require(message.type == ProtoType::S2C && message.response == body,
            fmt::format("event is invalid: {} is not a push of that body", message.fullname));
}

ListenerId Session::addListener(const Lifetime& owner, uint32_t key, PushHandler push, std::function<void()> event) {
    // Clears out listeners of vanished owners on each addition, so they do not pile up; erasing
    // keeps the id order that `nextListener` searches by.
    std::erase_if(_listeners, [](const Listener& l) { return !l.owner.alive(); });
    _listeners.push_back({++_lastListenerId, key, owner.token(),
                          push ? std::make_shared<const PushHandler>(std::move(push)) : nullptr,
                          event ? std::make_shared<const std::function<void()>>(std::move(event)) : nullptr});
    return _lastListenerId;
}

void Session::removeEventListener(ListenerId id) {
    std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
}

void Session::removeListenersOf(uint32_t key) {
    std::erase_if(_listeners, [key](const Listener& l) { return l.key == key; });
}

void Session::freeze(uint16_t id, bool keepLast) {
    if (!_messages.contains(id)) return logError("freezeEvent,protoId[0x{:x}] is invalid", id);
    // Freezing a frozen message changes the mode and keeps what is already held.
    _frozen[id].keepLast = keepLast;
}

void Session::unfreeze(uint16_t id, bool clear) {
    auto message = _messages.find(id);
    if (message == _messages.end()) return logError("unfreezeEvent,protoId[0x{:x}] is invalid", id);
    auto found = _frozen.find(id);
    if (found == _frozen.end()) return;
    // Removed before the replay, so that a listener that freezes again starts a fresh hold.
    Frozen record = std::move(found->second);
    _frozen.erase(found);
    if (clear || record.held.empty()) return;
    if (record.keepLast) record.held.resize(1);
    // Shares ownership of the definition, because a listener may register anew during the replay
    // and empty `_messages`.
    auto definition = message->second;
    auto alive = _alive;
    uint64_t generation = _generation;
    for (const auto& body : record.held) {
        deliverPush(*definition, body ? std::optional<ByteView>(*body) : std::nullopt, *alive);
        // A reset by a listener drops the rest of the replay, which belongs to the old state.
        if (!*alive || _generation != generation) return;
    }
}

// --- Heartbeat and expiry

void Session::heartbeat(int interval) {
    if (!_connected || _heartbeatStarted) return;
    _heartbeatInterval = interval;
    // Zero or less is stored but starts no timer, so a later call can still start the heartbeat.
    if (interval <= 0) return;
    _heartbeatStarted = true;
    // Ticks every second whatever the interval; `beat` decides whether one is due.
    _heartbeatTimer = engine().scheduler().every(_life, 1.0, [this] { beat(); });
}

void Session::beat() {
    // With an interval of 10 and the last reply at second 100, nothing is sent up to 110; from 111
    // on each tick sends one until a reply arrives.
    if (wallSeconds() - _lastReplyTime <= _heartbeatInterval) return;
    request(_life, heartbeatRequest, [](const RequestResult<NoBody>&) {}, {.showView = false});
}

void Session::setExpireInterval(double seconds) {
    _expireInterval = seconds;
    if (_connected) startExpiry();
}

// Replaces the running timer, so a new interval counts from now; zero or less leaves expiry off.
void Session::startExpiry() {
    engine().scheduler().cancel(_expiryTimer);
    _expiryTimer = 0;
    if (_expireInterval > 0) _expiryTimer = engine().scheduler().every(_life, _expireInterval, [this] { expire(); });
}

void Session::expire() {
    double now = engine().clock().now();
    std::vector<Pending> expired;
    // The oldest request is in front, so the first one still in time ends the search. The timer's
    // period is the interval itself: with 10 seconds and ticks at 10 and 20, a request sent at 1
    // is 9 old at the first tick and expires at the second.
    while (!_pending.empty() && now - _pending.front().sentAt > _expireInterval) {
        // Collected before any callback runs, since callbacks may send requests and change
        // `_pending`.
        expired.push_back(std::move(_pending.front()));
        _pending.pop_front();
    }
    auto alive = _alive;
    uint64_t generation = _generation;
    for (auto& record : expired) {
        logWarning("request:{} is timeout", nameOf(record.messageId));
        if (record.owner.alive()) guarded("request callback", [&] { record.handler.deliver(SystemError::timeout); });
        // After a reset the remaining expired requests are dropped without a callback, like those
        // `reset` clears itself.
        if (!*alive || _generation != generation) return;
        deliverEvent(SessionEvent::timeout);
        if (!*alive || _generation != generation) return;
        hideView();
    }
}

// --- Reset

void Session::reset() {
    // Tells a replay or expiry loop up the stack to stop.
    ++_generation;
    _lastRequestId = 0;
    // Waiting requests vanish without their callbacks being called.
    _pending.clear();
    _frozen.clear();
    _listeners.clear();
    // The scheduler is reached through the engine, so there is nothing to cancel once the engine
    // is gone.
    if (Engine::exists()) {
        engine().scheduler().cancel(_heartbeatTimer);
        engine().scheduler().cancel(_expiryTimer);
    }
    _heartbeatTimer = 0;
    _expiryTimer = 0;
    hideView();
    // Let go after hiding, as `hideView` needs it; a view has to be set again before later
    // requests can show one.
    _view.reset();
}

}  // namespace ondavel
