#pragma once

#include <optional>
#include <string_view>

namespace ondavel {

// What a push listener receives: the message's full name in upper case, and the body, absent when the push carried
// none or it did not decode.
template <class T>
struct ServerEvent {
    // Lives as long as the program, so that it may be kept.
    std::string_view name;
    std::optional<T> data;
};

}  // namespace ondavel
