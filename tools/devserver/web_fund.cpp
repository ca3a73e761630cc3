// The treasure hunt's web calls that the login road makes.
#include "devserver/web_features.h"
#include "devserver/web_methods.h"

namespace ondavel {

void addFundMethods(WebMethods& methods, ServerState&) {
    // No player has saved a delivery contact yet: the reply carries none.
    methods.add("getAddressInfo", [](const WebForm&) { return WebReply::ok(); });
}

}  // namespace ondavel
