/*
 * Turns a reply's JSON text into an error code and its data, or into nothing when no code can be
 * read.
 */
#include "lib/http/api_reply.h"

#include "lib/http/json_integer.h"

namespace ondavel {

std::optional<ApiReply> ApiReply::parse(std::string_view body) {
    // The false turns exceptions off: malformed text gives a discarded value, which is not an
    // object and so fails the next check.
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto code = json.find("errorCode");
    if (code == json.end()) return std::nullopt;
    auto errorCode = jsonInteger(*code);
    if (!errorCode) return std::nullopt;
    ApiReply reply{.errorCode = *errorCode};
    if (auto data = json.find("data"); data != json.end()) reply.data = std::move(*data);
    return reply;
}

}  // namespace ondavel
