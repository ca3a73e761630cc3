#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/random.h"
#include "lib/session/system_error.h"

namespace ondavel {

class Catalogue;
struct MessageDef;

// A server that gets everything wrong on purpose, from a seed, so that the client's handling of bad answers can be
// played again: reply and push bodies empty, cut, padded with huge lists and long strings, or holding values out of
// range (negative and unknown ids, seats 0 and 5, NaN and infinities, unknown enum values); replies late, twice or
// never; pushes of every kind that nobody asked for; and web replies cut, emptied or bent alike.
class HostileReplies {
public:
    // What becomes of one reply frame.
    enum class Fate { now, twice, late, never };
    struct Bent {
        Fate fate = Fate::now;
        ErrorCode code = 0;
        Bytes body;
        // For a late reply, how long it waits on the server's clock.
        double delay = 0;
    };

    // `catalogue` must outlive the replies.
    HostileReplies(uint64_t seed, const Catalogue& catalogue);

    // The reply to send instead of the one with `code` and `body` for message `messageId`.
    Bent bendReply(uint16_t messageId, ErrorCode code, ByteView body);
    // The body to push instead of `body` for push `messageId`.
    Bytes bendPush(uint16_t messageId, ByteView body);
    // A push that nobody asked for, with a body made up for it; none once a while.
    struct Unasked {
        uint16_t messageId;
        Bytes body;
    };
    std::optional<Unasked> unasked();
    // The web reply to send instead of `body` (JSON). Empty for none at all.
    std::string bendWeb(const std::string& body);
    // How many polls a web reply waits before it goes; 0 for at once.
    int webDelay();

    // What has been bent so far, for the logs of a run.
    struct Counts {
        int replies = 0;
        int pushes = 0;
        int unasked = 0;
        int web = 0;
    };
    const Counts& counts() const { return _counts; }

private:
    Bytes bendBody(const MessageDef& message, ByteView body, bool isPush);

    Random _random;
    const Catalogue& _catalogue;
    Counts _counts;
};

}  // namespace ondavel
