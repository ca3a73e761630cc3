// The account system's API: logins, registrations by name or by phone with an SMS code, the fast registration's
// proposal, password resets by SMS code and the registration that binds a channel user. Every call must carry the
// signature over all its other fields in byte order of their names, with the run's app key after them.
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/server_state.h"
#include "devserver/web_features.h"
#include "devserver/web_form.h"
#include "devserver/web_reply.h"
#include "engine/core/crypto.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

using Json = nlohmann::json;
using Purpose = ZemboAccounts::Purpose;

// The account system's reply codes.
namespace Code {
constexpr int64_t paramInvalid = 1;
constexpr int64_t signError = 2;
constexpr int64_t methodNotExist = 3;
constexpr int64_t accountNotExist = 5;
constexpr int64_t notBindMobile = 6;
}  // namespace Code

WebReply ok(Json data) {
    return WebReply::ok(std::move(data));
}

WebReply refuse(int64_t code, const char* msg) {
    return {code, Json{{"msg", msg}}};
}

bool signedWell(const ServerState& state, const WebForm& form) {
    std::string text;
    for (const auto& [name, value] : form.fields())
        if (name != "sign") {
            text += name;
            text += '=';
            text += value;
        }
    text += state.appKey();
    return !form.text("sign").empty() && md5Hex(text) == form.text("sign");
}

WebReply session(ServerState& state, const std::string& name, const char* msg) {
    const auto id = state.zembo().idOf(name);
    return ok({{"msg", msg}, {"sessionId", state.zembo().openSession(*id)}});
}

WebReply login(ServerState& state, const WebForm& form) {
    const std::string& account = form.text("account");
    if (account.empty() || form.text("password").empty()) return refuse(Code::paramInvalid, "请输入账号和密码");
    switch (state.zembo().check(account, form.text("password"))) {
        case ZemboAccounts::Check::unknown: return refuse(Code::accountNotExist, "账号不存在");
        case ZemboAccounts::Check::wrongPassword: return refuse(Code::paramInvalid, "密码错误");
        case ZemboAccounts::Check::ok: break;
    }
    logInfo("account system: a login");
    return session(state, account, "登录成功");
}

WebReply normalRegister(ServerState& state, const WebForm& form) {
    const std::string& account = form.text("account");
    if (account.empty() || form.text("password").empty()) return refuse(Code::paramInvalid, "请输入账号和密码");
    if (!state.zembo().add(account, form.text("password"))) return refuse(Code::paramInvalid, "该账号已被注册");
    logInfo("account system: an account registered by name");
    return session(state, account, "注册成功");
}

WebReply mobileRegister(ServerState& state, const WebForm& form) {
    const std::string& mobile = form.text("mobile");
    if (mobile.empty()) return refuse(Code::paramInvalid, "请输入手机号");
    if (state.zembo().exists(mobile)) return refuse(Code::paramInvalid, "该手机号已注册");
    state.zembo().sendCode(mobile, Purpose::registration, state.random());
    logInfo("account system: an SMS code sent for a registration");
    return ok({{"msg", "验证码已发送, 请注意查收"}});
}

WebReply checkCode(ServerState& state, const WebForm& form, Purpose purpose) {
    if (!state.zembo().checkCode(form.text("mobile"), purpose, form.text("code")))
        return refuse(Code::paramInvalid, "验证码错误");
    return ok({{"msg", "验证成功"}});
}

WebReply mobileSetPassWord(ServerState& state, const WebForm& form) {
    const std::string& mobile = form.text("mobile");
    if (form.text("password").empty()) return refuse(Code::paramInvalid, "请输入密码");
    if (!state.zembo().takeClearance(mobile, Purpose::registration))
        return refuse(Code::notBindMobile, "请先验证手机号");
    if (!state.zembo().add(mobile, form.text("password"))) return refuse(Code::paramInvalid, "该手机号已注册");
    logInfo("account system: an account registered by phone");
    return session(state, mobile, "注册成功");
}

WebReply pwdCheckAccount(ServerState& state, const WebForm& form) {
    if (!state.zembo().exists(form.text("account"))) return refuse(Code::accountNotExist, "该手机号尚未注册");
    return ok({{"msg", ""}});
}

WebReply pwdSendActiveNum(ServerState& state, const WebForm& form) {
    const std::string& mobile = form.text("mobile");
    if (!state.zembo().exists(mobile)) return refuse(Code::accountNotExist, "该手机号尚未注册");
    state.zembo().sendCode(mobile, Purpose::reset, state.random());
    logInfo("account system: an SMS code sent for a password reset");
    return ok({{"msg", "验证码已发送, 请注意查收"}});
}

WebReply pwdResetPassword(ServerState& state, const WebForm& form) {
    const std::string& mobile = form.text("mobile");
    if (form.text("password").empty()) return refuse(Code::paramInvalid, "请输入新密码");
    if (!state.zembo().takeClearance(mobile, Purpose::reset)) return refuse(Code::notBindMobile, "请先验证手机号");
    state.zembo().setPassword(mobile, form.text("password"));
    logInfo("account system: a password reset");
    return ok({{"msg", "密码重置成功, 请重新登录"}});
}

// The reply's data is the new user's id itself.
WebReply specialRegister(ServerState& state, const WebForm& form) {
    const std::string& account = form.text("account");
    if (account.empty() || form.text("password").empty() || form.text("openId").empty())
        return refuse(Code::paramInvalid, "请输入账号和密码");
    const auto id = state.zembo().add(account, form.text("password"));
    if (!id) return refuse(Code::paramInvalid, "该账号已被注册");
    logInfo("account system: an account registered for a channel user");
    return ok(*id);
}

WebReply answer(ServerState& state, const WebForm& form) {
    if (!signedWell(state, form)) {
        logInfo("account system: a call with a bad signature is refused");
        return refuse(Code::signError, "签名错误");
    }
    const std::string& method = form.text("method");
    if (method == "login") return login(state, form);
    if (method == "normalRegister") return normalRegister(state, form);
    if (method == "getFastRegister") return ok({{"msg", ""}, {"account", state.zembo().proposeName(state.random())}});
    if (method == "mobileRegister") return mobileRegister(state, form);
    if (method == "mobileCheckActiveNum") return checkCode(state, form, Purpose::registration);
    if (method == "mobileSetPassWord") return mobileSetPassWord(state, form);
    if (method == "pwdCheckAccount") return pwdCheckAccount(state, form);
    if (method == "pwdSendActiveNum") return pwdSendActiveNum(state, form);
    if (method == "pwdCheckActiveNum") return checkCode(state, form, Purpose::reset);
    if (method == "pwdResetPassword") return pwdResetPassword(state, form);
    if (method == "specialRegister") return specialRegister(state, form);
    return refuse(Code::methodNotExist, "接口不存在");
}

}  // namespace

std::string answerAccountCall(ServerState& state, const WebForm& form) {
    return answer(state, form).body();
}

}  // namespace ondavel
