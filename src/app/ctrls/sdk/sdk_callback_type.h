#pragma once

#include <cstdint>

namespace ondavel {

// The host events that the native bridge registers a callback for, by the number the host knows them by.
enum class SdkCallbackType : int64_t {
    TYPE_INIT = 1,
    TYPE_LOGIN = 2,
    TYPE_LOGOUT = 3,
    TYPE_SWITCH = 4,
    TYPE_PAY = 5,
    // Exit asked on a channel without an exit flow of its own.
    TYPE_DEFAULT_EXIT = 6,
    // The result of a call, on success and on failure.
    TYPE_RESULT = 7,
    TYPE_SHARE = 8,
};

}  // namespace ondavel
