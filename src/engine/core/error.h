#pragma once

#include <stdexcept>
#include <string>

namespace ondavel {

// A programming or packaging error: a missing view name, a broken layout, a duplicate id. Thrown with its fixed
// message; the frame loop and the session catch it, log it and go on.
class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const std::string& message) : std::runtime_error(message) {}
};

// Throws a ProgramError with `message` unless `condition` holds.
inline void require(bool condition, const std::string& message) {
    if (!condition) throw ProgramError(message);
}

}  // namespace ondavel

#include "engine/core/log.h"

namespace ondavel {

// The error boundary of the frame loop: runs `fn`, and logs what it throws, with `where`, instead of passing it on.
template <class F>
void guarded(const char* where, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        logError("{}: {}", where, e.what());
    }
}

}  // namespace ondavel
