#include "lib/http/web_api.h"

#include <utility>

#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "lib/http/api_reply.h"
#include "lib/http/http_client.h"
#include "lib/http/web_api_feedback.h"

namespace ondavel {
namespace {

constexpr int statusOk = 200;
constexpr int statusPartial = 206;

}  // namespace

WebApi::WebApi(HttpClient& http, WebApiSettings settings, WebApiFeedback& feedback, TextLookup text)
    : _http(http), _settings(std::move(settings)), _feedback(feedback), _text(std::move(text)) {}

WebApi::~WebApi() {
    // Its calls die with it, and their answers with them.
    for (; _spinning > 0; --_spinning) _feedback.hideRequest();
}

void WebApi::request(const Lifetime& owner, WebApiCall call, Done done) {
    const bool spinner = call.showRequest;
    if (spinner) {
        ++_spinning;
        _feedback.showRequest();
    }
    std::string url = call.url.empty() ? _settings.shopUrl : call.url;
    FormFields form = envelope(call);
    // The call belongs to the web API, so that its spinner hides even when the caller has gone.
    _http.postForm(_lifetime, std::move(url), form,
                   [this, spinner, method = std::move(call.method), caller = owner.token(),
                    done = std::move(done)](const HttpResponse& response) {
                       if (spinner) {
                           --_spinning;
                           _feedback.hideRequest();
                       }
                       logInfo("Http Status Code:{}  methodName:{}", response.status, method);
                       if (!caller.alive()) return;
                       const bool success = response.status == statusOk || response.status == statusPartial;
                       if (!response.answered() || !success) return tip(failureTextKey);
                       answer(method, response.body, done);
                   });
}

void WebApi::answer(std::string_view method, std::string_view body, const Done& done) {
    auto reply = ApiReply::parse(body);
    if (!reply) {
        logWarning("the web API's reply to {} is not an ApiReply", method);
        return tip(failureTextKey);
    }
    if (reply->errorCode == ApiReply::success) {
        if (done) done(reply->data);
        return;
    }
    if (auto key = errorTextKey(reply->errorCode)) tip(*key);
}

void WebApi::tip(std::string_view key) {
    _feedback.showTip(_text(key));
}

std::string WebApi::sign(std::string_view method) const {
    return md5Hex(fmt::format("{}{}{}", _settings.pid, method, _settings.apiKey));
}

FormFields WebApi::envelope(const WebApiCall& call) const {
    FormFields form{{"method", call.method}};
    for (const auto& [name, value] : call.fields) form.set(name, value);
    form.set("method", call.method);
    if (!call.url.empty()) form.set("url", call.url);
    form.set("pid", _settings.pid);
    form.set("sign", sign(call.method));
    form.set("channelId", _settings.channelId);
    return form;
}

std::optional<std::string_view> WebApi::errorTextKey(std::int64_t code) {
    switch (code) {
        case ApiReply::invalidArgument: return "INVALID_ARG";
        case ApiReply::methodNotSupported: return "API_METHOD_NOT_SUPPORT";
        case ApiReply::httpMethodError: return "HTTP_METHOD_ERROR";
        case ApiReply::passwordError: return "LOGIN_PASSWORD_ERROR";
        default: return std::nullopt;
    }
}

}  // namespace ondavel
