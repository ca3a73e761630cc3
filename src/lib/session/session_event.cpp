/*
 * Maps session events and connection results to fixed string literals, so the returned views stay
 * valid for the whole run and nothing is allocated.
 */
#include "lib/session/session_event.h"

namespace ondavel {

std::string_view eventName(SessionEvent event) {
    switch (event) {
        case SessionEvent::close: return "SOCKET_TCP_CLOSE";
        case SessionEvent::closed: return "SOCKET_TCP_CLOSED";
        case SessionEvent::timeout: return "EVENT_TIMEOUT";
    }
    return "";
}

std::string_view eventName(ConnectResult result) {
    return result == ConnectResult::connected ? "SOCKET_TCP_CONNECTED" : "SOCKET_TCP_CONNECT_FAILURE";
}

}  // namespace ondavel
