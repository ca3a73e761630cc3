/*
 * Keeps handlers by method name and answers a form in a fixed order: find the method, check the
 * signature, run the handler.
 */
#include "devserver/web_methods.h"

#include <fmt/format.h>

#include "engine/core/crypto.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

// What the login screen's account forms carry in place of a signature.
constexpr std::string_view fixedFormSign = "0";

}  // namespace

void WebMethods::add(std::string method, Handler handler, Signing signing) {
    // Without this check emplace would silently keep the first handler.
    require(!_methods.contains(method), "the web API method " + method + " is added twice");
    _methods.emplace(std::move(method), Method{std::move(handler), signing});
}

WebReply WebMethods::answer(const WebForm& form) const {
    const std::string& name = form.text("method");
    auto found = _methods.find(name);
    if (found == _methods.end()) {
        logWarning("the web API has no method \"{}\"", name);
        return WebReply::refuse(WebCode::methodNotSupported);
    }
    if (!signedWell(form, found->second)) {
        logWarning("refused a call of {}: its signature does not match", name);
        return WebReply::refuse(WebCode::invalidArgument);
    }
    return found->second.handler(form);
}

std::string WebMethods::sign(std::string_view pid, std::string_view method) const {
    // The parts are joined without a separator: pid "7" and method "login" hash "7login" followed
    // by the key.
    return md5Hex(fmt::format("{}{}{}", pid, method, _apiKey));
}

bool WebMethods::signedWell(const WebForm& form, const Method& method) const {
    const std::string& given = form.text("sign");
    if (method.signing == Signing::fixedFormAllowed && given == fixedFormSign) return true;
    // An absent pid reads as empty text, so its presence is asked for separately. A missing "sign"
    // is empty too and matches no digest.
    return form.has("pid") && given == sign(form.text("pid"), form.text("method"));
}

}  // namespace ondavel
