#pragma once

#include <string_view>

namespace ondavel::test {

// Reads `body` as the web API's reply to a call, then its data as each record of the login road that a reply may
// carry, and checks what a taken reply promises: a reply is a JSON object with a whole error code, and a server
// offered is one the client can reach. Aborts on a broken promise; a crash or a sanitizer report is the other kind
// of finding.
void runWebReplyCase(std::string_view body);

}  // namespace ondavel::test
