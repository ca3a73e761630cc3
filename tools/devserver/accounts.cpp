/*
 * Keeps accounts and their login tokens in two maps in memory, both keyed by name. add() and
 * check() share hash(), so a password is compared under the salt stored with its account.
 */
#include "devserver/accounts.h"

#include <fmt/format.h>

#include "devserver/secrets.h"
#include "engine/core/crypto.h"

namespace ondavel {
namespace {

constexpr std::size_t saltBytes = 16;
constexpr std::size_t tokenBytes = 16;

}  // namespace

bool Accounts::add(const std::string& name, std::string_view password) {
    if (_accounts.contains(name)) return false;
    // A new salt for each account makes equal passwords store different digests.
    std::string salt = randomHex(saltBytes);
    std::string digest = hash(salt, password);
    _accounts.emplace(name, Account{std::move(salt), std::move(digest)});
    return true;
}

Accounts::Check Accounts::check(const std::string& name, std::string_view password) const {
    auto found = _accounts.find(name);
    if (found == _accounts.end()) return Check::unknown;
    return hash(found->second.salt, password) == found->second.hash ? Check::ok : Check::wrongPassword;
}

std::string Accounts::issueToken(const std::string& name, int64_t signTime) {
    std::string token = randomHex(tokenBytes);
    // Overwrites the account's last token, so an earlier one stops matching.
    _tokens[name] = {token, signTime};
    return token;
}

bool Accounts::tokenMatches(const std::string& name, int64_t signTime, std::string_view token) const {
    auto found = _tokens.find(name);
    // A match does not use the token up; it holds until the next issueToken().
    return found != _tokens.end() && !token.empty() && found->second.value == token &&
           found->second.signTime == signTime;
}

std::string Accounts::hash(std::string_view salt, std::string_view password) {
    return sha256Hex(fmt::format("{}:{}", salt, password));
}

}  // namespace ondavel
