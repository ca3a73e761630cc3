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

std::optional<uint16_t> ServerFaults::refusal(uint16_t messageId) const {
    auto it = _refused.find(messageId);
    if (it == _refused.end()) return std::nullopt;
    return it->second;
}

int ServerFaults::received(uint16_t messageId) const {
    auto it = _received.find(messageId);
    return it == _received.end() ? 0 : it->second;
}

}  // namespace ondavel
