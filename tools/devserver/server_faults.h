#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "lib/session/system_error.h"

namespace ondavel {

class Clock;
class HostileReplies;

// What a script has asked the local server to get wrong, so that the client's failure roads can be played: servers
// listed in maintenance and a game server that holds its answers for a while. It also counts the game requests
// that have arrived, for scripts that wait on one. Touched on the polling thread only.
class ServerFaults {
public:
    // `clock` must outlive the faults.
    explicit ServerFaults(const Clock& clock);
    ~ServerFaults();
    ServerFaults(const ServerFaults&) = delete;
    ServerFaults& operator=(const ServerFaults&) = delete;

    // Every listed server is closed for maintenance until an hour from the login.
    bool maintenance() const { return _maintenance; }
    void setMaintenance(bool on) { _maintenance = on; }

    // The game server holds every request, new or waiting, unanswered for `seconds` of its clock from now, then
    // answers them in order.
    void stall(double seconds);
    bool stalled() const;

    // While on, every request of a logged-in player but the heartbeat is refused as busy.
    bool rejecting() const { return _rejecting; }
    void setRejecting(bool on) { _rejecting = on; }

    // The next request of `messageId` is refused with `code`, unanswered by its feature.
    void refuseNext(uint16_t messageId, ErrorCode code) { _refusals[messageId] = {code, true}; }
    // Every request of `messageId` is refused with `code` from now on, until accepted again.
    void refuseRequests(uint16_t messageId, ErrorCode code) { _refusals[messageId] = {code, false}; }
    void acceptRequests(uint16_t messageId) { _refusals.erase(messageId); }
    // The refusal waiting for a request of `messageId`; a refusal of the next request only is taken.
    std::optional<ErrorCode> takeRefusal(uint16_t messageId);

    // From now on every answer is bent from `seed` (HostileReplies), and pushes nobody asked for come four times a
    // second; none turns that off.
    void setHostile(std::optional<uint64_t> seed);
    // Null while answers go as they are.
    HostileReplies* hostile() const { return _hostile.get(); }
    // Whether an unasked push is due now, at most one per quarter second.
    bool unaskedDue();
    // The server's clock.
    double now() const;

    void countRequest(uint16_t messageId) { ++_received[messageId]; }
    // How many requests of `messageId` the game server has received, held ones included.
    int received(uint16_t messageId) const;

private:
    const Clock& _clock;
    bool _maintenance = false;
    bool _rejecting = false;
    double _stallEnd = 0;
    std::map<uint16_t, int> _received;
    struct Refusal {
        ErrorCode code;
        bool once;
    };
    std::map<uint16_t, Refusal> _refusals;
    std::unique_ptr<HostileReplies> _hostile;
    double _nextUnasked = 0;
};

}  // namespace ondavel
