#include "devserver/zembo_accounts.h"

#include <fmt/format.h>

#include "devserver/secrets.h"
#include "engine/core/crypto.h"
#include "engine/core/random.h"

namespace ondavel {
namespace {

constexpr std::size_t saltBytes = 16;
constexpr std::size_t sessionBytes = 16;
constexpr int codeLow = 100000;
constexpr int codeHigh = 999999;
constexpr int proposalLow = 10000;
constexpr int proposalHigh = 99999;
constexpr std::string_view proposalPrefix = "diver";

}  // namespace

std::optional<int64_t> ZemboAccounts::add(const std::string& name, std::string_view password) {
    if (_users.contains(name)) return std::nullopt;
    std::string salt = randomHex(saltBytes);
    std::string digest = hash(salt, password);
    const int64_t id = _nextId++;
    _users.emplace(name, User{id, std::move(salt), std::move(digest)});
    return id;
}

ZemboAccounts::Check ZemboAccounts::check(const std::string& name, std::string_view password) const {
    auto found = _users.find(name);
    if (found == _users.end()) return Check::unknown;
    return hash(found->second.salt, password) == found->second.hash ? Check::ok : Check::wrongPassword;
}

bool ZemboAccounts::setPassword(const std::string& name, std::string_view password) {
    auto found = _users.find(name);
    if (found == _users.end()) return false;
    found->second.salt = randomHex(saltBytes);
    found->second.hash = hash(found->second.salt, password);
    return true;
}

std::optional<int64_t> ZemboAccounts::idOf(const std::string& name) const {
    auto found = _users.find(name);
    return found == _users.end() ? std::nullopt : std::optional(found->second.id);
}

std::string ZemboAccounts::proposeName(Random& random) const {
    while (true) {
        std::string name = fmt::format("{}{}", proposalPrefix, random.between(proposalLow, proposalHigh));
        if (!_users.contains(name)) return name;
    }
}

std::string ZemboAccounts::sendCode(const std::string& mobile, Purpose purpose, Random& random) {
    std::string code = std::to_string(random.between(codeLow, codeHigh));
    _codes[mobile] = Code{purpose, code};
    return code;
}

bool ZemboAccounts::checkCode(const std::string& mobile, Purpose purpose, std::string_view code) {
    auto found = _codes.find(mobile);
    if (found == _codes.end() || found->second.purpose != purpose || found->second.cleared ||
        found->second.code != code)
        return false;
    found->second.cleared = true;
    return true;
}

bool ZemboAccounts::takeClearance(const std::string& mobile, Purpose purpose) {
    auto found = _codes.find(mobile);
    if (found == _codes.end() || found->second.purpose != purpose || !found->second.cleared) return false;
    _codes.erase(found);
    return true;
}

std::optional<std::string> ZemboAccounts::lastCode(const std::string& mobile) const {
    auto found = _codes.find(mobile);
    return found == _codes.end() ? std::nullopt : std::optional(found->second.code);
}

std::string ZemboAccounts::openSession(int64_t userId) {
    std::string session = randomHex(sessionBytes);
    _sessions[session] = userId;
    return session;
}

std::optional<int64_t> ZemboAccounts::sessionUser(std::string_view sessionId) const {
    auto found = _sessions.find(sessionId);
    return found == _sessions.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> ZemboAccounts::nameOf(int64_t userId) const {
    for (const auto& [name, user] : _users)
        if (user.id == userId) return name;
    return std::nullopt;
}

std::optional<int64_t> ZemboAccounts::boundTo(const std::string& uid) const {
    auto found = _bound.find(uid);
    return found == _bound.end() ? std::nullopt : std::optional(found->second);
}

std::string ZemboAccounts::hash(std::string_view salt, std::string_view password) {
    return sha256Hex(fmt::format("{}:{}", salt, password));
}

}  // namespace ondavel
