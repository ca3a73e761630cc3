#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/error.h"
#include "engine/core/lifetime.h"
#include "engine/core/scheduler.h"
#include "engine/core/signal.h"
#include "lib/session/body_traits.h"
#include "lib/session/connection.h"
#include "lib/session/error_texts.h"
#include "lib/session/message_def.h"
#include "lib/session/message_handle.h"
#include "lib/session/request_result.h"
#include "lib/session/request_view.h"
#include "lib/session/server_event.h"
#include "lib/session/session_event.h"

namespace ondavel {

class Catalogue;

// The keep-alive request the session sends by itself.
inline constexpr Request<NoBody, NoBody> heartbeatRequest{0x0103};

struct RequestOptions {
    // Shows the request view until the reply comes (only for a request with a callback).
    bool showView = true;
    // Sends nothing, and never calls back, while a request of the same message waits.
    bool merge = false;
};

// The one connection of a login to the game server. Frames requests as length, message id and request id, matches
// replies to their callbacks by request id, hands pushes to their listeners, holds back the pushes of frozen messages
// until they are unfrozen, keeps the connection alive with heartbeats and reports its end.
//
// What the server sends cannot break it: a frame of an unknown message, or a reply too short for its header, is
// logged and skipped; a length field too small to cover the message id ends the connection as lost, as a hang-up
// would (SessionEvent::close, then closed, then a reset), since nothing after it can be framed.
//
// Every callback and listener belongs to an owner and is skipped once the owner has gone; any of them may send,
// listen, freeze, reset, close or even destroy the session while it runs. What they throw is logged, and the next
// listener and the next frame are still handled. Everything runs on the engine's thread.
class Session {
public:
    using ConnectCallback = std::function<void(ConnectResult)>;
    // Called after every matched reply, once the request's own callback has run.
    using RequestHook = std::function<void(const MessageDef& message, ErrorCode errorCode)>;
    template <class Resp>
    using ReplyCallback = std::function<void(const RequestResult<Resp>&)>;
    template <class Body>
    using PushListener = std::function<void(const ServerEvent<Body>&)>;

    // Polls every this many seconds (at most once a frame), and gives up connecting after this many polls.
    static constexpr double pollInterval = 0.01;
    static constexpr int connectPolls = 300;
    // A frame's length field counts the bytes after itself.
    static constexpr std::size_t maxFrameSize = 65535 + 2;

    // Talks over TCP unless given another connection.
    explicit Session(std::unique_ptr<Connection> connection = nullptr);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Reads `folder` + each descriptor file of the catalogue through the engine's search paths and checks that
    // together they define every protobuf body the catalogue names; then routes frames by the catalogue's messages.
    // A file that cannot be read or built, or a body type that none defines, is a ProgramError.
    void registerAllProtos(std::string_view folder, const Catalogue& catalogue);
    // The spinner for requests sent with showView; none for no spinner.
    void setRequestView(RequestView* view);
    // Installs the one request hook; an empty function removes it.
    void setRequestCallback(RequestHook hook);

    // Connects to `host` and `port` and tells `callback` how the attempt ended. Ignored while an attempt runs.
    void connect(std::string_view host, uint16_t port, const Lifetime& owner, ConnectCallback callback);
    bool isConnected() const { return _connected; }

    // Sends `body` and calls `callback` with the reply. While not connected the callback runs at once with
    // SystemError::network and nothing is sent. A body that cannot be encoded, or a frame too long, is a ProgramError.
    template <class Req, class Resp>
    void request(const Lifetime& owner, Request<Req, Resp> message, const std::type_identity_t<Req>& body,
                 std::type_identity_t<ReplyCallback<Resp>> callback, RequestOptions options = {}) {
        if (!_connected) return callBackOffline<Resp>(callback);
        if (options.merge && waiting(message.id)) return;
        sendRequest(message.id, encode<Req>(body), &owner, replyHandler<Resp>(std::move(callback)), options.showView);
    }
    template <class Resp>
    void request(const Lifetime& owner, Request<NoBody, Resp> message,
                 std::type_identity_t<ReplyCallback<Resp>> callback, RequestOptions options = {}) {
        request(owner, message, NoBody{}, std::move(callback), options);
    }
    // Sends without waiting for the reply, which is then dropped as unmatched. Nothing is sent while not connected.
    template <class Req, class Resp>
    void send(Request<Req, Resp> message, const std::type_identity_t<Req>& body = {}) {
        if (_connected) sendRequest(message.id, encode<Req>(body), nullptr, {}, false);
    }

    double expireInterval() const { return _expireInterval; }
    // Requests waiting longer than this many seconds end with SystemError::timeout; 0 turns the check off. Takes
    // effect at once on a connected session, else when the next connection attempt ends.
    void setExpireInterval(double seconds);
    // Once per session, and only while connected: checks every second and sends a heartbeat when more than
    // `interval` whole seconds have passed on the wall clock since the last reply of any kind.
    void heartbeat(int interval);

    // Listens to the pushes of a message, as long as `owner` lives. A push the catalogue does not name, or names
    // with another body, is a ProgramError, and so is an empty listener.
    template <class Body>
    ListenerId addEventListener(const Lifetime& owner, Push<Body> push,
                                std::type_identity_t<PushListener<Body>> listener) {
        require(static_cast<bool>(listener), "listener is invalid.");
        checkPush(push.id, BodyTraits<Body>::type());
        return addListener(owner, push.id, pushHandler<Body>(std::move(listener)), {});
    }
    ListenerId addEventListener(const Lifetime& owner, SessionEvent event, std::function<void()> listener);
    // A handle that is not registered is ignored.
    void removeEventListener(ListenerId id);
    template <class Body>
    void removeEventListenersByEvent(Push<Body> push) {
        removeListenersOf(push.id);
    }
    void removeEventListenersByEvent(SessionEvent event) { removeListenersOf(eventKey(event)); }
    void removeAllEventListeners() { _listeners.clear(); }

    // Holds the message's pushes from now on (only the last one with `keepLast`); pushes already held stay.
    template <class Body>
    void freezeEvent(Push<Body> push, bool keepLast = false) {
        freeze(push.id, keepLast);
    }
    // Ends the hold and delivers what it kept, in arrival order, unless `clear` drops it.
    template <class Body>
    void unfreezeEvent(Push<Body> push, bool clear = false) {
        unfreeze(push.id, clear);
    }

    // Forgets every waiting request (its callback is never called), every hold and listener, stops the heartbeat
    // for good and the expiry check, hides and lets go of the spinner, and numbers requests from 1 again. A
    // connected session goes on reading.
    void reset();
    // Closes the connection; connection listeners hear SessionEvent::close.
    void close();

    // Others hold the session as a Ref.
    const Lifetime& lifetime() const { return _lifetime; }

private:
    // Takes the reply of one request: decodes the body (none when the reply carried none) and keeps it, false when
    // it does not decode; then calls back with the final code.
    struct ReplyHandler {
        std::function<bool(const std::optional<ByteView>&)> decode;
        std::function<void(ErrorCode)> deliver;
    };
    using PushHandler = std::function<void(std::string_view name, const std::optional<ByteView>& body)>;
    // A message of the catalogue, with the name its pushes are delivered under, which lives as long as the program.
    struct KnownMessage : MessageDef {
        std::string_view eventName;
    };

    struct Pending {
        uint16_t messageId;
        uint16_t requestId;
        LifeToken owner;
        ReplyHandler handler;
        // On the engine's monotonic clock: a request ages with the time that passes, not with processor time or
        // changes to the date.
        double sentAt;
        bool showedView;
    };
    struct Frozen {
        bool keepLast = false;
        // In arrival order; nullopt for a push without a body.
        std::vector<std::optional<Bytes>> held;
    };
    struct Listener {
        ListenerId id;
        // A message id, or eventKey() of a connection event.
        uint32_t key;
        LifeToken owner;
        // Shared, so that a handler that removes its own listener runs to its end.
        std::shared_ptr<const PushHandler> push;
        std::shared_ptr<const std::function<void()>> event;
    };

    template <class Req>
    static Bytes encode(const Req& body) {
        Bytes frame(requestHeaderSize);
        if constexpr (std::is_same_v<Req, NoBody>) {
        } else if constexpr (std::is_integral_v<Req>) {
            BodyTraits<Req>::encode(body, frame);
        } else {
            require(BodyTraits<Req>::encode(body, frame),
                    "request body cannot be encoded: " + BodyTraits<Req>::type().protoName);
        }
        return frame;
    }

    template <class Resp>
    static ReplyHandler replyHandler(ReplyCallback<Resp> callback) {
        if (!callback) return {};
        auto result = std::make_shared<RequestResult<Resp>>();
        auto decode = [result](const std::optional<ByteView>& body) {
            if constexpr (std::is_same_v<Resp, NoBody>) {
                return true;
            } else {
                if (body)
                    BodyTraits<Resp>::decodeInto(*body, result->data);
                else if constexpr (!std::is_integral_v<Resp>)
                    result->data.emplace();
                return !body || result->data.has_value();
            }
        };
        auto deliver = [result, callback = std::move(callback)](ErrorCode code) {
            result->errorCode = code;
            callback(*result);
        };
        return {decode, deliver};
    }

    template <class Body>
    static PushHandler pushHandler(PushListener<Body> listener) {
        return [listener = std::move(listener)](std::string_view name, const std::optional<ByteView>& body) {
            ServerEvent<Body> event{name, std::nullopt};
            if constexpr (!std::is_same_v<Body, NoBody>)
                if (body) BodyTraits<Body>::decodeInto(*body, event.data);
            listener(event);
        };
    }

    template <class Resp>
    static void callBackOffline(const ReplyCallback<Resp>& callback) {
        if (!callback) return;
        RequestResult<Resp> result;
        result.errorCode = SystemError::network;
        guarded("request callback", [&] { callback(result); });
    }

    static constexpr std::size_t headerSize = 4;
    // The length field counts the message id at least; a shorter one means the stream is corrupt.
    static constexpr uint16_t minFrameLength = 2;
    static constexpr std::size_t requestHeaderSize = 6;
    static constexpr std::size_t replyHeaderSize = 8;
    static uint32_t eventKey(SessionEvent event) { return 0x10000 + static_cast<uint32_t>(event); }

    bool waiting(uint16_t messageId) const;
    void sendRequest(uint16_t messageId, Bytes frame, const Lifetime* owner, ReplyHandler handler, bool showView);
    void checkPush(uint16_t id, const BodyType& body) const;
    ListenerId addListener(const Lifetime& owner, uint32_t key, PushHandler push, std::function<void()> event);
    // The next live listener of `key` after the one numbered `after`, in the order they were added.
    const Listener* nextListener(uint32_t key, ListenerId after) const;
    void removeListenersOf(uint32_t key);
    void freeze(uint16_t id, bool keepLast);
    void unfreeze(uint16_t id, bool clear);

    void poll();
    void pollConnecting();
    void endConnect(ConnectResult result);
    void lost();
    void stopPolling();
    void startExpiry();
    void readFrames();
    // Each takes `alive`, which turns false when a handler destroys the session, from its caller, which holds it.
    void handleFrame(ByteView frame, const bool& alive);
    void handleReply(const MessageDef& message, ByteView frame, const bool& alive);
    void handlePush(const KnownMessage& message, ByteView frame, const bool& alive);
    void deliverPush(const KnownMessage& message, const std::optional<ByteView>& body, const bool& alive);
    void deliverEvent(SessionEvent event);
    void beat();
    void expire();
    void hideView();
    std::string nameOf(uint16_t messageId) const;

    Lifetime _life;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Lifetime _lifetime;
    std::unique_ptr<Connection> _connection;
    std::map<uint16_t, std::shared_ptr<const KnownMessage>> _messages;
    // The messages of an earlier registration, kept until the next poll, as a handler may register anew while a
    // frame of one of them is in hand.
    std::vector<std::shared_ptr<const KnownMessage>> _retired;
    ErrorTexts _errors;
    // In the order they were added, so by rising id.
    std::vector<Listener> _listeners;
    ListenerId _lastListenerId = 0;
    std::deque<Pending> _pending;
    uint16_t _lastRequestId = 0;
    std::map<uint16_t, Frozen> _frozen;
    // What has arrived and is not yet framed. Only poll() changes it, which no handler can reach, so frames are
    // handled in place.
    Bytes _buffer;
    // Counts resets, so that a walk that a callback reset stops.
    uint64_t _generation = 0;

    bool _connected = false;
    bool _connecting = false;
    std::string _host;
    uint16_t _port = 0;
    int _connectPollsLeft = 0;
    LifeToken _connectOwner;
    ConnectCallback _connectCallback;
    TimerId _pollTimer = 0;

    int _heartbeatInterval = 0;
    bool _heartbeatStarted = false;
    TimerId _heartbeatTimer = 0;
    int64_t _lastReplyTime = 0;
    double _expireInterval = 0;
    TimerId _expiryTimer = 0;

    Ref<RequestView> _view;
    RequestHook _hook;
};

}  // namespace ondavel
