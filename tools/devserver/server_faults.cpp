#include "devserver/server_faults.h"

#include <algorithm>

#include "app/messages/message_catalogue.h"
#include "devserver/hostile_replies.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace ondavel {

ServerFaults::ServerFaults(const Clock& clock) : _clock(clock) {}

ServerFaults::~ServerFaults() = default;

void ServerFaults::setHostile(std::optional<uint64_t> seed) {
    if (_hostile) {
        const auto& counts = _hostile->counts();
        logInfo("local server: hostile answers end after {} replies, {} pushes, {} unasked pushes and {} web replies",
                counts.replies, counts.pushes, counts.unasked, counts.web);
    }
    _hostile = seed ? std::make_unique<HostileReplies>(*seed, catalogue()) : nullptr;
    if (seed) logInfo("local server: hostile answers from seed {}", *seed);
    _nextUnasked = _clock.now();
}

bool ServerFaults::unaskedDue() {
    if (!_hostile || _clock.now() < _nextUnasked) return false;
    _nextUnasked = _clock.now() + 0.25;
    return true;
}

void ServerFaults::stall(double seconds) {
    _stallEnd = std::max(_stallEnd, _clock.now() + seconds);
}

double ServerFaults::now() const {
    return _clock.now();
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
