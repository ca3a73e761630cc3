#pragma once

#include <string>

namespace ondavel {

// An account of the account system that logged in or registered on this device, with its password.
struct SavedAccount {
    // The account name or the phone number.
    std::string account;
    // A credential: never logged.
    std::string pwd;
};

}  // namespace ondavel
