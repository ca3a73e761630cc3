#pragma once

#include <string_view>

namespace ondavel {

// What a session tells its connection listeners: every close of the stream, the loss of an established connection
// (after a close), and each request that waited longer than the expiry interval.
enum class SessionEvent { close, closed, timeout };

// How a connection attempt ended.
enum class ConnectResult { connected, failed };

// The event's name as the log shows it.
std::string_view eventName(SessionEvent event);
std::string_view eventName(ConnectResult result);

}  // namespace ondavel
