#include "devserver/server_faults.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace ondavel {

void ServerFaults::stall(double seconds) {
    _stallEnd = std::max(_stallEnd, _clock.now() + seconds);
}

bool ServerFaults::stalled() const {
    return _clock.now() < _stallEnd;
}

std::optional<ErrorCode> ServerFaults::takeRefusal(uint16_t messageId) {
    auto it = _refusals.find(messageId);
    if (it == _refusals.end()) return std::nullopt;
    const ErrorCode code = it->second.code;
    if (it->second.once) _refusals.erase(it);
    return code;
}

int ServerFaults::received(uint16_t messageId) const {
    auto it = _received.find(messageId);
    return it == _received.end() ? 0 : it->second;
}

}  // namespace ondavel
