/*
 * Gives each way an exchange can end its short text for the log.
 */
#include "lib/http/http_response.h"

namespace ondavel {

std::string_view describe(HttpOutcome outcome) {
    // Without a default case, compilers can warn about an outcome that has no text; the return
    // below serves values outside the enum.
    switch (outcome) {
        case HttpOutcome::answered: return "answered";
        case HttpOutcome::badUrl: return "not an http address";
        case HttpOutcome::unresolved: return "host not found";
        case HttpOutcome::refused: return "connection refused";
        case HttpOutcome::tls: return "secure connection failed";
        case HttpOutcome::timedOut: return "timed out";
        case HttpOutcome::broken: return "connection broken";
        case HttpOutcome::fileError: return "cannot write the file";
    }
    return "unknown";
}

}  // namespace ondavel
