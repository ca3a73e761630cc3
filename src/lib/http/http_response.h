#pragma once

#include <string>
#include <string_view>

#include "lib/http/http_headers.h"

namespace ondavel {

// How an exchange ended. Only `answered` means that a whole reply arrived; its status may still be an error.
enum class HttpOutcome {
    answered,
    badUrl,      // not an http or https address with a host
    unresolved,  // the host name was not found
    refused,     // no connection could be made
    tls,         // the secure handshake failed or the server's certificate was not trusted
    timedOut,    // the reply's head did not come in time, or its body stalled for the request's idle time
    broken,      // the connection failed, the reply ended short or made no sense, or a redirect left http and https
    fileError,   // a download's file could not be written
};

// A few words for the log.
std::string_view describe(HttpOutcome outcome);

struct HttpResponse {
    // The statuses that stand for failures, for callers that compare statuses alone.
    static constexpr int failedStatus = 404;
    static constexpr int timedOutStatus = 408;

    HttpOutcome outcome = HttpOutcome::answered;
    // The final reply's status code when the exchange was answered. Otherwise timedOutStatus when the body stalled
    // for the request's idle time, and failedStatus for every other failure: no connection, no whole reply head in
    // time, a body short of its length or of its last chunk, an answer that is not HTTP, a redirect that left http
    // and https, a download that could not be written. So a failure never passes for a 200.
    int status = 0;
    // The final reply's header fields, after any redirect.
    HttpHeaders headers;
    // The body as far as it arrived. A download keeps only an error reply's body here; a good one goes to its file.
    std::string body;

    bool answered() const { return outcome == HttpOutcome::answered; }
    // A whole reply with a 2xx status.
    bool ok() const { return answered() && status >= 200 && status < 300; }
};

}  // namespace ondavel
