#pragma once

#include <optional>

#include "lib/session/system_error.h"

namespace ondavel {

// What a request's callback receives. `data` is absent when the message has no reply body, when the reply carried
// none for an integer body, or when it did not decode (then the code is SystemError::serialize); a protobuf reply
// without a body is an empty message.
template <class T>
struct RequestResult {
    ErrorCode errorCode = SystemError::success;
    std::optional<T> data;

    bool ok() const { return errorCode == SystemError::success; }
};

}  // namespace ondavel
