#pragma once

#include <optional>
#include <utility>

#include "lib/session/system_error.h"

namespace ondavel {

// A refused request: only its error code goes back.
struct Refusal {
    ErrorCode code;
};

inline Refusal refuse(ErrorCode code) {
    return {code};
}

// What a handler answers a request with: the reply body, or a refusal.
template <class Resp>
class Reply {
public:
    Reply(Resp body) : _body(std::move(body)) {}
    Reply(Refusal refusal) : _code(refusal.code) {}

    ErrorCode code() const { return _code; }
    // Absent for a refusal.
    const std::optional<Resp>& body() const { return _body; }

private:
    ErrorCode _code = SystemError::success;
    std::optional<Resp> _body;
};

}  // namespace ondavel
