#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ondavel {

// The web API's answer to one call: its error code (0 is success) and the method's result.
struct ApiReply {
    // The general codes, which any method may answer.
    static constexpr std::int64_t success = 0;
    static constexpr std::int64_t invalidArgument = 1;
    static constexpr std::int64_t methodNotSupported = 5;
    static constexpr std::int64_t httpMethodError = 13;
    static constexpr std::int64_t passwordError = 1004;

    std::int64_t errorCode = 0;
    // Null when the reply has none.
    nlohmann::json data;

    // Reads a reply body. None when it is not a JSON object or its errorCode is absent or not a whole number;
    // the code may come as a numeric string.
    static std::optional<ApiReply> parse(std::string_view body);
};

}  // namespace ondavel
