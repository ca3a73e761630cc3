#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "lib/conf/conf_store.h"
#include "lib/conf/conf_value.h"

namespace ondavel {

// A view of a config-value store that decodes each value on its first read and keeps it: a value read twice is
// decoded once. A key the store lacks, or whose text is no data literal, gives nothing and keeps nothing.
class Conf {
public:
    using Entry = std::pair<ConfKey, const ConfValue*>;

    // Wraps a store; the view shares it.
    static Conf box(std::shared_ptr<const ConfStore> store) { return Conf(std::move(store)); }

    const ConfValue* get(const ConfKey& key);
    // The store's count of positional entries.
    int64_t length() const { return _store->len(); }
    // Positions 1, 2, ... in order, up to the store's count or the first that does not decode.
    void forEachIndexed(const std::function<void(int64_t position, const ConfValue& value)>& fn);
    // Every key in the store's order with its value; a key whose text does not decode is passed over.
    void forEach(const std::function<void(const ConfKey& key, const ConfValue& value)>& fn);
    // The entry after `key` (the first for none) in the store's order, or none at the end.
    std::optional<Entry> next(const std::optional<ConfKey>& key);
    // How many values have been decoded so far.
    size_t decodedCount() const { return _cache.size(); }

private:
    explicit Conf(std::shared_ptr<const ConfStore> store) : _store(std::move(store)) {}

    std::shared_ptr<const ConfStore> _store;
    std::map<ConfKey, ConfValue> _cache;
};

}  // namespace ondavel
