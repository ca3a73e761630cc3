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
    timedOut,    // nothing arrived for the request's idle time
    broken,      // the connection failed, or the reply ended short or made no sense
    fileError,   // a download's file could not be written
};

// A few words for the log.
std::string_view describe(HttpOutcome outcome);

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::answered;
    // The final reply's status code, 0 when no status line arrived. Set with any outcome that got that far, so a
    // reply that broke off keeps the status it began with.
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
