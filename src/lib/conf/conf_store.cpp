/*
 * Looks texts up in one ordered map, whose key order also drives the walk.
 */
#include "lib/conf/conf_store.h"

namespace ondavel {

std::optional<std::string_view> ConfStore::index(const ConfKey& key) const {
    auto it = _texts.find(key);
    if (it == _texts.end()) return std::nullopt;
    return std::string_view(it->second);
}

int64_t ConfStore::len() const {
    // Counting stops at the first gap: keys 1, 2 and 4 give 2.
    int64_t n = 0;
    while (_texts.contains(ConfKey(n + 1))) ++n;
    return n;
}

std::optional<ConfKey> ConfStore::nextkey(const std::optional<ConfKey>& key) const {
    // `upper_bound` needs no exact match, so a walk can go on from an absent key.
    auto it = key ? _texts.upper_bound(*key) : _texts.begin();
    if (it == _texts.end()) return std::nullopt;
    return it->first;
}

}  // namespace ondavel
