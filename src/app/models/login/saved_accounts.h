#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/models/login/saved_account.h"

namespace ondavel {

class Preferences;

// The saved-account list in the preferences: `accounts` holds a JSON array of {account, pwd}, newest first, and
// `account` and `pwd` the last one. They hold passwords, so they belong in the sealed preferences only.
namespace savedAccounts {

inline constexpr std::string_view ACCOUNTS = "accounts";
inline constexpr std::string_view ACCOUNT = "account";
inline constexpr std::string_view PWD = "pwd";

// The stored list; a missing or damaged preference reads as an empty list, and entries that are not
// {account, pwd} records are skipped.
std::vector<SavedAccount> read(const Preferences& stored);
// Replaces the stored list by `list` (not flushed).
void write(Preferences& stored, const std::vector<SavedAccount>& list);
// Remembers `account` as the last one and in the list: an entry of that account takes the new password in place,
// else a new entry goes to the front. Flushed.
void save(Preferences& stored, const std::string& account, const std::string& pwd);

}  // namespace savedAccounts

}  // namespace ondavel
