#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace ondavel {

// The reply codes of the web API and of its account forms.
namespace WebCode {
inline constexpr int64_t success = 0;
inline constexpr int64_t invalidArgument = 1;
inline constexpr int64_t methodNotSupported = 5;
inline constexpr int64_t httpMethodError = 13;
inline constexpr int64_t userExists = 101;
inline constexpr int64_t accountFormatError = 104;
inline constexpr int64_t passwordFormatError = 105;
// An account login of an unknown name; the client then registers it.
inline constexpr int64_t userNotExist = 1003;
inline constexpr int64_t passwordError = 1004;
}  // namespace WebCode

// The answer to one web API call: {"errorCode": code, "data": data}, without "data" when it is null.
struct WebReply {
    int64_t errorCode = WebCode::success;
    nlohmann::json data;

    static WebReply ok(nlohmann::json data = nullptr) { return {WebCode::success, std::move(data)}; }
    static WebReply refuse(int64_t code) { return {code, nullptr}; }
    std::string body() const;
};

}  // namespace ondavel
