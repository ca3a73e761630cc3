#include "app/models/login/saved_accounts.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/preferences.h"

namespace ondavel::savedAccounts {

std::vector<SavedAccount> read(const Preferences& stored) {
    std::vector<SavedAccount> list;
    if (!stored.contains(ACCOUNTS)) return list;
    const auto array = nlohmann::json::parse(stored.getString(ACCOUNTS), nullptr, false);
    if (!array.is_array()) {
        logWarning("the saved accounts are not a list: none are offered");
        return list;
    }
    for (const auto& entry : array) {
        const auto account = entry.is_object() ? entry.find("account") : entry.end();
        const auto pwd = entry.is_object() ? entry.find("pwd") : entry.end();
        if (account == entry.end() || pwd == entry.end() || !account->is_string() || !pwd->is_string()) {
            logWarning("a saved account is not an account with its password: skipped");
            continue;
        }
        list.push_back({.account = account->get<std::string>(), .pwd = pwd->get<std::string>()});
    }
    return list;
}

void write(Preferences& stored, const std::vector<SavedAccount>& list) {
    auto array = nlohmann::json::array();
    for (const SavedAccount& entry : list) array.push_back({{"account", entry.account}, {"pwd", entry.pwd}});
    stored.setString(ACCOUNTS, array.dump());
}

void save(Preferences& stored, const std::string& account, const std::string& pwd) {
    stored.setString(ACCOUNT, account);
    stored.setString(PWD, pwd);
    std::vector<SavedAccount> list = read(stored);
    bool known = false;
    for (SavedAccount& entry : list) {
        if (entry.account != account) continue;
        entry.pwd = pwd;
        known = true;
    }
    if (!known) list.insert(list.begin(), {.account = account, .pwd = pwd});
    write(stored, list);
    stored.flush();
}

}  // namespace ondavel::savedAccounts
