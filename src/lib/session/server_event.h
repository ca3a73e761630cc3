#pragma once

#include <optional>
#include <string>

namespace ondavel {

// What a push listener receives: the message's full name in upper case, and the body, absent when the push carried
// none or it did not decode.
template <class T>
struct ServerEvent {
    std::string name;
    std::optional<T> data;
};

}  // namespace ondavel
