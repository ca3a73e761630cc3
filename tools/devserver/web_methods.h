#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "devserver/web_form.h"
#include "devserver/web_reply.h"

namespace ondavel {

// The methods of the web API, by name. A call is answered only when it is signed: its "sign" is the MD5, in
// lowercase hex, of its "pid", its "method" and the run's key. The account forms may instead carry the fixed
// "sign" 0 that the client's login screen sends.
class WebMethods {
public:
    using Handler = std::function<WebReply(const WebForm& form)>;
    enum class Signing { required, fixedFormAllowed };

    // `apiKey` must outlive the methods.
    explicit WebMethods(const std::string& apiKey) : _apiKey(apiKey) {}

    // A method added twice is a ProgramError.
    void add(std::string method, Handler handler, Signing signing = Signing::required);
    // The reply to one call: an unknown method is not supported, a bad or missing signature an invalid argument.
    WebReply answer(const WebForm& form) const;

    // The signature a call of `method` from product `pid` must carry.
    std::string sign(std::string_view pid, std::string_view method) const;

private:
    struct Method {
        Handler handler;
        Signing signing;
    };

    bool signedWell(const WebForm& form, const Method& method) const;

    const std::string& _apiKey;
    std::map<std::string, Method, std::less<>> _methods;
};

}  // namespace ondavel
