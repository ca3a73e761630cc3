/*
 * Keeps typed settings in memory and trades them with one JSON file through a codec that wraps and
 * unwraps the bytes. The constructor loads the file into _values; getters and setters then touch
 * only memory, and flush writes the whole map back when _changed is set. The destructor does not
 * flush, so changes made after the last flush are lost with the object.
 */
#include "engine/io/preferences.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace ondavel {
namespace {

using Json = nlohmann::json;

// Takes a JSON integer only. Unsigned numbers have their own branch because one above the int64_t
// range would not survive being read as signed. 3000000000 is over 2147483647, so it does not fit,
// and load keeps it as a double.
bool fitsInt(const Json& number) {
    if (number.is_number_unsigned()) return number.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    auto value = number.get<std::int64_t>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

Preferences::Preferences(std::filesystem::path file)
    : Preferences(std::move(file),
                  Codec{
                      [](std::string_view json) -> std::optional<Bytes> { return Bytes(json.begin(), json.end()); },
                      [](ByteView bytes) -> std::optional<std::string> { return std::string(bytes.text()); },
                  }) {}

// Loading needs _file and _codec, so a derived class must hand over a codec that already works:
// its own members do not exist yet.
Preferences::Preferences(std::filesystem::path file, Codec codec) : _file(std::move(file)), _codec(std::move(codec)) {
    load();
}

Preferences::~Preferences() = default;

void Preferences::load() {
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) {
        logInfo("no preferences in {} yet: using the defaults", _file.string());
        return;
    }
    std::ifstream in(_file, std::ios::binary);
    Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto text = in.bad() ? std::nullopt : _codec.decode(bytes);
    // With exceptions off, bad JSON gives a discarded value, the same as undecodable bytes, so one
    // is_object check covers both, as well as valid JSON such as a bare array.
    Json json = text ? Json::parse(*text, nullptr, false) : Json(Json::value_t::discarded);
    if (!json.is_object()) {
        logWarning("the preferences in {} are damaged: using the defaults", _file.string());
        return;
    }
    int skipped = 0;
    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean()) {
            // Stored directly, not through set, so that loading leaves _changed false and a flush
            // right after it writes nothing.
            _values.emplace(key, value.get<bool>());
        } else if (value.is_number_integer() && fitsInt(value)) {
            _values.emplace(key, value.get<int>());
        } else if (value.is_number()) {
            _values.emplace(key, value.get<double>());
        } else if (value.is_string()) {
            _values.emplace(key, value.get<std::string>());
        } else {
            // Null, arrays and objects end up here; they are not in _values, so the next file
            // written lacks them.
            ++skipped;
        }
    }
    if (skipped > 0) logWarning("skipped {} preferences in {} that are not plain values", skipped, _file.string());
}

template <class T>
const T* Preferences::find(std::string_view key) const {
    auto it = _values.find(key);
    // Null both for a missing key and for a value of another type; the pointer holds until the
    // entry is changed or removed.
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto* value = find<int>(key);
    return value ? *value : fallback;
}

bool Preferences::getBool(std::string_view key, bool fallback) const {
    const auto* value = find<bool>(key);
    return value ? *value : fallback;
}

double Preferences::getDouble(std::string_view key, double fallback) const {
    if (const auto* value = find<double>(key)) return *value;
    if (const auto* value = find<int>(key)) return *value;
    return fallback;
}

// Variants holding different types are unequal, so setting 1.0 over the int 1 replaces it and
// counts as a change; setting an equal value of the same type does not.
void Preferences::set(std::string_view key, Value value) {
    auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;
    }
    _changed = true;
}

void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

void Preferences::setBool(std::string_view key, bool value) {
    set(key, value);
}

void Preferences::setDouble(std::string_view key, double value) {
    // The JSON library would write such a number as null, which load skips.
    if (!std::isfinite(value)) {
        logWarning("preference {} cannot hold {}: kept as it was", key, value);
        return;
    }
    set(key, value);
}

bool Preferences::contains(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void Preferences::remove(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    _changed = true;
}

bool Preferences::flush() {
    if (!_changed) return true;
    Json json = Json::object();
    for (const auto& [key, value] : _values) std::visit([&](const auto& v) { json[key] = v; }, value);
    // Text that is not UTF-8 (a cut-off name, say) is stored with replacement characters rather than refused.
    auto bytes = _codec.encode(json.dump(1, '\t', false, Json::error_handler_t::replace));
    if (!bytes) {
        logWarning("cannot write the preferences {}", _file.string());
        return false;
    }
    if (!replaceFile(_file, *bytes, _codec.access)) return false;
    _changed = false;
    return true;
}

}  // namespace ondavel
