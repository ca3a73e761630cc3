#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/lifetime.h"
#include "lib/http/form_fields.h"

namespace ondavel {

class HttpClient;
class WebApiFeedback;

struct WebApiSettings {
    // Where a call goes unless it names its own address.
    std::string shopUrl;
    // The product and channel ids sent with every call.
    int pid = 1;
    int channelId = 0;
    // The signing key, a deployment secret: never logged.
    std::string apiKey;
};

// One call of a web API method.
struct WebApiCall {
    std::string method;
    // The method's own fields.
    FormFields fields;
    // Where to post instead of the shop's address; sent as the field "url" too, as the server expects.
    std::string url;
    // Whether the request spinner shows while the call waits.
    bool showRequest = true;
};

// The signed web API: each call is a form POST of the caller's fields with the method, the product and channel
// ids and the signature, answered by a JSON ApiReply. A failure reaches the player as a tip and never the caller:
// an HTTP status other than 200 or 206, a failed exchange or a malformed reply shows the text of
// REQUEST_SERVER_DATA_FAILURE; a general error code shows its own text; any other code shows nothing.
class WebApi {
public:
    using TextLookup = std::function<std::string(std::string_view key)>;
    using Done = std::function<void(const nlohmann::json& data)>;

    static constexpr std::string_view failureTextKey = "REQUEST_SERVER_DATA_FAILURE";

    // `http` and `feedback` must outlive the web API; `text` gives the tips' texts by key.
    WebApi(HttpClient& http, WebApiSettings settings, WebApiFeedback& feedback, TextLookup text);
    ~WebApi();
    WebApi(const WebApi&) = delete;
    WebApi& operator=(const WebApi&) = delete;

    // Posts `call`. On code 0 `done` gets the reply's data, unless the owner has gone by then, when nothing is
    // shown either. The spinner, when asked for, hides as soon as the answer comes, whatever it is; dropping the web
    // API drops its calls and hides the spinners of those that showed one.
    void request(const Lifetime& owner, WebApiCall call, Done done = {});

    // The signature of `method`: the MD5, in lowercase hex, of the product id, the method and the key.
    std::string sign(std::string_view method) const;
    // What `call` sends: "method", the call's fields, "url" when it names one, then "pid", "sign" and "channelId".
    FormFields envelope(const WebApiCall& call) const;
    // The text key of the tip for a general error code; none for 0 and for the codes that show nothing.
    static std::optional<std::string_view> errorTextKey(std::int64_t code);

private:
    void answer(std::string_view method, std::string_view body, const Done& done);
    void tip(std::string_view key);

    HttpClient& _http;
    WebApiSettings _settings;
    WebApiFeedback& _feedback;
    TextLookup _text;
    // Calls in flight that show the spinner.
    int _spinning = 0;
    Lifetime _lifetime;
};

}  // namespace ondavel
