#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "lib/conf/conf_key.h"

namespace ondavel {

// Config values kept as text under keys (a data expression each), read by key, by the count of positional
// entries, and in key order.
class ConfStore {
public:
    void set(ConfKey key, std::string text) { _texts[std::move(key)] = std::move(text); }
    // The stored text of `key`, or none.
    std::optional<std::string_view> index(const ConfKey& key) const;
    // The positional entries 1 to n that are all there.
    int64_t len() const;
    // The key after `key` in key order (the first key for none), or none at the end.
    std::optional<ConfKey> nextkey(const std::optional<ConfKey>& key) const;

private:
    std::map<ConfKey, std::string> _texts;
};

}  // namespace ondavel
