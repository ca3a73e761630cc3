#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace ondavel {

// The web accounts of this run: names with salted password hashes (never the passwords), and the one live
// game-server token of each account.
class Accounts {
public:
    enum class Check { ok, unknown, wrongPassword };

    // False, changing nothing, when the name is taken.
    bool add(const std::string& name, std::string_view password);
    bool exists(const std::string& name) const { return _accounts.contains(name); }
    Check check(const std::string& name, std::string_view password) const;

    // A fresh random token for the account's game-server login, issued at `signTime`; it replaces the earlier one.
    std::string issueToken(const std::string& name, int64_t signTime);
    // True when `token` is the account's live token and was issued at `signTime`.
    bool tokenMatches(const std::string& name, int64_t signTime, std::string_view token) const;

private:
    struct Account {
        std::string salt;
        std::string hash;
    };
    struct Token {
        std::string value;
        int64_t signTime = 0;
    };

    static std::string hash(std::string_view salt, std::string_view password);

    std::map<std::string, Account> _accounts;
    std::map<std::string, Token> _tokens;
};

}  // namespace ondavel
