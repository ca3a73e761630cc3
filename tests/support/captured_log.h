#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace ondavel::test {

// Collects the warnings logged while it lives, for tests of "one log line" rules. Every line still reaches the sink
// that was there before, so an unexpected error fails the test as usual. Hold it inside any ExpectLoggedErrors,
// which replaces the sink rather than passing lines on.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const std::vector<std::string>& warnings() const { return _warnings; }
    // True when some warning contains `part`.
    bool contains(const std::string& part) const;

private:
    std::vector<std::string> _warnings;
    Log::Sink _previous;
};

}  // namespace ondavel::test
