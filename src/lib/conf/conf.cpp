/*
 * Lazily decodes values from a shared store and caches the results. `get` is the one place that
 * parses and fills the cache; the walks take their order from the store and fetch each value
 * through the cache or `get`.
 */
#include "lib/conf/conf.h"

#include <fmt/format.h>

namespace ondavel {
namespace {

std::string describe(const ConfKey& key) {
    if (const auto* position = std::get_if<int64_t>(&key)) return fmt::format("config entry {}", *position);
    return fmt::format("config entry \"{}\"", std::get<std::string>(key));
}

}  // namespace

// The pointer stays good as more keys are read: map nodes don't move, and nothing here erases
// them. A stored `nil` decodes to a nil value, not to a null pointer. Failures aren't cached, so
// another read parses and warns again.
const ConfValue* Conf::get(const ConfKey& key) {
    if (auto cached = _cache.find(key); cached != _cache.end()) return &cached->second;
    const auto text = _store->index(key);
    if (!text) return nullptr;
    auto value = ConfValue::parse(*text, describe(key));
    if (!value) return nullptr;
    return &_cache.emplace(key, std::move(*value)).first->second;
}

void Conf::forEachIndexed(const std::function<void(int64_t, const ConfValue&)>& fn) {
    for (int64_t position = 1;; ++position) {
        const ConfKey key(position);
        const ConfValue* value = nullptr;
        // The cache is asked first because `len()` recounts from position 1 on each call.
        if (auto cached = _cache.find(key); cached != _cache.end()) {
            value = &cached->second;
        } else if (position <= _store->len()) {
            value = get(key);
        }
        if (!value) return;
        fn(position, *value);
    }
}

void Conf::forEach(const std::function<void(const ConfKey&, const ConfValue&)>& fn) {
    for (auto key = _store->nextkey(std::nullopt); key; key = _store->nextkey(key))
        if (const ConfValue* value = get(*key)) fn(*key, *value);
}

// Undecodable entries are stepped over in a loop, so none means the store's end, not a bad value.
std::optional<Conf::Entry> Conf::next(const std::optional<ConfKey>& key) {
    for (auto after = _store->nextkey(key); after; after = _store->nextkey(after))
        if (const ConfValue* value = get(*after)) return Entry{*after, value};
    return std::nullopt;
}

}  // namespace ondavel
