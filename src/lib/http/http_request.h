#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "lib/http/http_headers.h"

namespace ondavel {

enum class HttpMethod { get, post };

// Bytes `first` to `last` of a resource, counted from 0, both included; without `last` the range runs to the end.
struct ByteRange {
    std::uint64_t first = 0;
    std::optional<std::uint64_t> last;
};

// How much of a reply's body has arrived, and how much the server announced, when it did.
struct HttpProgress {
    std::uint64_t received = 0;
    std::optional<std::uint64_t> total;
};

// One exchange for HttpClient::send. Only http and https addresses are fetched, and redirects are followed for
// GET alone.
struct HttpRequest {
    static constexpr double defaultIdleTimeout = 20;
    // Seconds that connecting, sending the request and waiting for the whole head of the reply may take (each hop of
    // a redirect has its own); then the request fails with status 404.
    static constexpr double replyHeadTimeout = 15;

    std::string url;
    HttpMethod method = HttpMethod::get;
    // Sent beside the client's own; one of the same name replaces the client's.
    HttpHeaders headers;
    // What a POST sends, as it is; its type goes in `headers`.
    std::string body;
    std::optional<ByteRange> range;
    // Seconds without a byte of the reply's body after which the request ends as timed out with status 408, however
    // long it ran. Counts from the end of the reply's head; before it, replyHeadTimeout holds.
    double idleTimeout = defaultIdleTimeout;
    // Called in a frame in which more of the body arrived, with the same owner as the request's answer.
    std::function<void(const HttpProgress&)> onProgress;
};

}  // namespace ondavel
