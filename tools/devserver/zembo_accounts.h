#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ondavel {

class Random;

// The account system's users of this run: account names (or phone numbers) with salted password hashes, the SMS
// codes it has sent, the sessions its logins open for the relay, and the channel users bound to its accounts.
class ZemboAccounts {
public:
    enum class Check { ok, unknown, wrongPassword };
    // What an SMS code is for: a phone's registration or a password reset.
    enum class Purpose { registration, reset };

    // The new user's id; none, changing nothing, when the name is taken.
    std::optional<int64_t> add(const std::string& name, std::string_view password);
    bool exists(const std::string& name) const { return _users.contains(name); }
    Check check(const std::string& name, std::string_view password) const;
    // False when there is no such account.
    bool setPassword(const std::string& name, std::string_view password);
    std::optional<int64_t> idOf(const std::string& name) const;

    // A name nobody has, for the fast registration's proposal.
    std::string proposeName(Random& random) const;

    // A fresh six-digit code for `mobile` and `purpose`, replacing an earlier one.
    std::string sendCode(const std::string& mobile, Purpose purpose, Random& random);
    // True when `code` is the live code of `mobile` for `purpose`: it is spent, and the phone is cleared for the
    // step that follows (setting its password).
    bool checkCode(const std::string& mobile, Purpose purpose, std::string_view code);
    // Takes the clearance of a checked code; false when there is none.
    bool takeClearance(const std::string& mobile, Purpose purpose);
    // The live code of `mobile`, for tests and scripts that play the phone.
    std::optional<std::string> lastCode(const std::string& mobile) const;

    // A session of `userId` for the relay.
    std::string openSession(int64_t userId);
    std::optional<int64_t> sessionUser(std::string_view sessionId) const;
    std::optional<std::string> nameOf(int64_t userId) const;

    // Binds the channel user `uid` to the account `userId`.
    void bind(const std::string& uid, int64_t userId) { _bound[uid] = userId; }
    std::optional<int64_t> boundTo(const std::string& uid) const;

private:
    struct User {
        int64_t id = 0;
        std::string salt;
        std::string hash;
    };
    struct Code {
        Purpose purpose;
        std::string code;
        bool cleared = false;
    };

    static std::string hash(std::string_view salt, std::string_view password);

    std::map<std::string, User> _users;
    std::map<std::string, Code> _codes;
    std::map<std::string, int64_t, std::less<>> _sessions;
    std::map<std::string, int64_t> _bound;
    int64_t _nextId = 1;
};

}  // namespace ondavel
